#include "ui/main/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "assets/Pictures.h"
#include "core/SettingsKeys.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"

SplashWindow::SplashWindow(ProgramState& state)
    : ToolWindow(state.context, nullptr, QStringLiteral("frmSplash"), QString()), m_state(state) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(485, 569);
    // It has no caption to show; a screen reader announces the program instead.
    setAccessibleName(SettingsKeys::AppTitle);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(Pictures::logo());
    picLogo->setGeometry(16, 8, 450, 366);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Pictures::splashTitle());
    Picture1->setGeometry(104, 376, 263, 156);

    GotoMain = new QTimer(this);
    GotoMain->setObjectName(QStringLiteral("GotoMain"));
    GotoMain->setInterval(2000);
    // A coarse timer may fire up to 5 % early.
    GotoMain->setTimerType(Qt::PreciseTimer);
    GotoMain->setSingleShot(true);
    connect(GotoMain, &QTimer::timeout, this, &SplashWindow::gotoMain);
    GotoMain->start();
}

void SplashWindow::gotoMain() {
    GotoMain->stop();
    // The main window is made once in a run.
    if (!m_state.mainForm) {
        m_state.mainForm = new MainWindow(m_state);
        // File > Exit ends the run at once: no closing steps, nothing stored.
        connect(m_state.mainForm, &MainWindow::programEndRequested, qApp,
                [] { QCoreApplication::exit(0); });
    }
    close();
    m_state.mainForm->show();
}
