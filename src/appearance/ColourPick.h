#pragma once

#include <QRgb>
#include <QString>

// The colour pick that Player Options, the Bot Construction Lab and the colour selector share.
struct ColourPick {
    // The values of colorTarget and colorCaller.
    static inline const QString Top = QStringLiteral("Top");
    static inline const QString Bot = QStringLiteral("Bot");
    static inline const QString PlayerOpt = QStringLiteral("PlayerOpt");

    QString curTopColor;
    QString curBottomColor;
    QString colorTarget;  // "Top" or "Bot"
    QString colorCaller;  // "PlayerOpt" while Player Options is open, else empty
    QRgb selColorRGB = 0;
    QString selColorNum;
};
