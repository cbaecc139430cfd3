#pragma once

#include "widgets/ToolWindow.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box: the title picture and the program's version.
class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    AboutWindow(AppContext& context, QWidget* mainWindow);

    // The version line, e.g. "Version 0.2.0".
    static QString versionText(int major, int minor, int revision);

    QLabel* Picture2;
    QLabel* lblVersion;
    QFrame* Line1[2];
    QPushButton* cmdOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
