/*
 * Switches root's file capabilities off for the calling thread and puts them back on destruction.
 * Capabilities are read first and then written back changed, so the other sets stay as they were.
 */
#include "support/NoRootOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
bool capabilities(bool set, __user_cap_data_struct (&data)[2]) {
    // Version 3 passes 64 capability bits as two 32-bit halves, hence the array of two; pid 0
    // means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}
constexpr unsigned bit(int capability) { return 1u << (capability % 32); }
}  // namespace

NoRootOverride::NoRootOverride() {
    if (::geteuid() != 0) {
        m_works = true;
        return;
    }
    __user_cap_data_struct data[2] = {};
    if (!capabilities(false, data)) return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // Only the effective set shrinks; the permitted set keeps the bits, which lets the destructor
    // raise them again.
    data[0].effective &= ~(bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH) | bit(CAP_FOWNER) |
                           bit(CAP_LINUX_IMMUTABLE));
    m_dropped = capabilities(true, data);
    m_works = m_dropped;
}

NoRootOverride::~NoRootOverride() {
    if (!m_dropped) return;
    __user_cap_data_struct data[2] = {};
    if (!capabilities(false, data)) return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    capabilities(true, data);
}
