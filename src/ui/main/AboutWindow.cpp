#include "ui/main/AboutWindow.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "assets/Pictures.h"

namespace {
constexpr int VersionMajor = 0;
constexpr int VersionMinor = 2;
constexpr int VersionRevision = 0;
}  // namespace

AboutWindow::AboutWindow(AppContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, QStringLiteral("frmAbout"),
                 QStringLiteral("About TalvikLauncher")) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The frame takes its share of the window's 5640 x 5220 twips.
    setFixedSize(368, 323);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(Pictures::aboutTitle());
    Picture2->setAccessibleName(Pictures::AboutTitleWords);
    Picture2->setGeometry(24, 32, 302, 29);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // In the desktop's button-face colour, like the labels of the wizard pages.
    setTextColour({lblVersion}, buttonFace());
    lblVersion->setGeometry(184, 72, 121, 15);
    lblVersion->setText(versionText(VersionMajor, VersionMinor, VersionRevision));

    // An etched separator: a white line with a grey one over its top.
    const QColor colours[2] = {Qt::white, QColor(0x80, 0x80, 0x80)};
    const int rights[2] = {5537 / 15, 5552 / 15};
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setAutoFillBackground(true);
        QPalette palette = Line1[i]->palette();
        palette.setColor(QPalette::Window, colours[i]);
        Line1[i]->setPalette(palette);
        Line1[i]->setGeometry(8, 256, rights[i] - 8, i == 0 ? 2 : 1);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(256, 264, 98, 23);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

QString AboutWindow::versionText(int major, int minor, int revision) {
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
    // OK is both the default and the cancel button.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            cmdOK->click();
            return;
        default:
            ToolWindow::keyPressEvent(event);
    }
}

void AboutWindow::showEvent(QShowEvent* event) {
    // Centred on the window that opened it.
    if (m_mainWindow) move(m_mainWindow->frameGeometry().center() - rect().center());
    ToolWindow::showEvent(event);
}
