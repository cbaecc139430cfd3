// Start-up benchmark: starts the launcher (or a plain Qt window for comparison) and reports
// when its first window is on screen and the peak memory, then quits. Run by
// bench/startup.sh, which takes the time before starting the process.
//
//   bench_startup plain     a plain QWidget
//   bench_startup launcher  the launcher's normal start (the splash)
//   bench_startup main      the launcher up to its main window (the splash's timer fired at once)

#include <QApplication>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <memory>

#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "widgets/QtPrompts.h"
#include "platform/SettingsStore.h"
#include "ui/main/Main.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"

namespace {
long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Reports the first exposed window whose objectName is `target` (any window when empty).
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QString target) : m_target(std::move(target)) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        if (m_done || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(object);
        if (!window || !window->isExposed()) return false;
        const QWidget* widget = QWidget::find(window->winId());
        if (!m_target.isEmpty() && (!widget || widget->objectName() != m_target)) return false;
        m_done = true;
        const long long at = nowNs();
        QTimer::singleShot(0, qApp, [at] {
            std::printf("shown_ns=%lld peak_kb=%ld\n", at, peakKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    QString m_target;
    bool m_done = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("launcher");
    ExposeWatch watch(mode == u"main" ? QStringLiteral("frmMain") : QString());
    app.installEventFilter(&watch);

    if (mode == u"plain") {
        QWidget window;
        window.resize(413, 273);
        window.show();
        return app.exec();
    }

    QTemporaryDir dir;
    SettingsStore settings = SettingsStore::atFile(dir.filePath(QStringLiteral("settings.ini")));
    settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
    QtPrompts prompts;
    AppContext context(settings, prompts, DriveTable::system(), dir.path());
    const std::unique_ptr<ProgramState> state = runMain(context);
    if (mode == u"main") {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* timer = w->findChild<QTimer*>(QStringLiteral("GotoMain")))
                QTimer::singleShot(0, timer, [timer] {
                    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
                });
    }
    return app.exec();
}
