#pragma once

#include <QString>

namespace Paths {

// `folder` and `name` joined with the platform separator.
QString joinPath(const QString& folder, const QString& name);

// The part of a path after its last separator ("\" or "/"); a path without one is its own
// file name.
QString fileNameOf(const QString& path);

// The entry of `folder` whose name equals `name` ignoring letter case (an exact match first),
// joined to `folder`; `folder` joined with `name` as written when there is none. The launcher
// names the game's and the modification's files in the case that the original platform used.
QString findCaseBlind(const QString& folder, const QString& name);

}  // namespace Paths
