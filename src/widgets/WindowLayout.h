#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// Placing controls of the launcher's windows from their layout tables.
namespace WindowLayout {

// Places are kept in twips, 15 to a pixel; a fraction of a pixel goes to the nearest one.
constexpr int px(double twips) {
    const double pixels = twips / 15;
    return int(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}
inline QRect twips(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// The small sans serif that the places were made for; where none of these families is
// installed, the desktop's own.
QFont layoutFont(QFont font);

// Makes the caption of a widget of fixed size fit: the font shrinks by half a point at a time,
// down to 6 points, while the caption does not fit.
void shrinkToFit(QWidget* widget, const std::function<bool(const QFontMetrics&)>& fits);
void fitCaption(QPushButton* button);
void fitCaption(QLabel* label);

// A new child control with its objectName, at its place.
template <typename W>
W* placed(QWidget* parent, const char* name, QRect place) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// The selected row of a list, -1 when none is selected (a current row alone is no choice).
int selectedRow(const QListWidget* list);

// Fills `list` anew with `entries` and selects row `selected`; -1 (or a row past the end)
// leaves no row selected. A caller that appended entries passes the row selected before.
void showList(QListWidget* list, const QStringList& entries, int selected = -1);

}  // namespace WindowLayout
