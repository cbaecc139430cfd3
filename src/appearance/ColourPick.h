#pragma once

#include <QRgb>
#include <QString>

// The program-wide colour values. The colour selector writes colorTarget, selColorRGB and
// selColorNum and hands its pick to the window whose "Change..." button opened it. The Bot
// Construction Lab edits curTopColor and curBottomColor; Player Options edits a pair of its own,
// so a bot selected in the lab cannot change what its "Done..." commits.
struct ColourPick {
    // The values of colorTarget and colorCaller.
    static inline const QString Top = QStringLiteral("Top");
    static inline const QString Bot = QStringLiteral("Bot");
    static inline const QString PlayerOpt = QStringLiteral("PlayerOpt");

    QString curTopColor;
    QString curBottomColor;
    QString colorTarget;  // "Top" or "Bot"
    // "PlayerOpt" while Player Options is open, else empty. Nothing routes by it (the selector
    // hands its pick to the window that asked); it is kept as the program-wide value it is.
    QString colorCaller;
    QRgb selColorRGB = 0;
    QString selColorNum;
};
