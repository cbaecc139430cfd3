#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The launcher's pictures, drawn by code: no file of the game or of anyone else is used.
namespace Pictures {

inline const QColor Amber = QColor(255, 175, 0);
inline const QColor Orange = QColor(255, 128, 0);

// Words in bold letters of `colour` on black, filling a picture of `size` pixels.
QPixmap lettering(const QString& text, QSize size, QColor colour = Amber);

// The launcher's icon, and one size of it (also the menu's icon files).
QIcon appIcon();
QPixmap iconPicture(int side);

// A wizard page heading: the words in amber, left-aligned, as wide as they need.
QPixmap heading(const QString& text);
// The splash pictures: the modification's emblem, and the launcher's name with its version.
QPixmap logo();
QPixmap splashTitle();
// The About box's title, its words in orange (302 x 29).
inline const QString AboutTitleWords = QStringLiteral("The Talvik Launcher");
QPixmap aboutTitle();
// The toolbar pictures, keyed "New", "Open" and "Save".
QPixmap toolbarIcon(const QString& key);

}  // namespace Pictures
