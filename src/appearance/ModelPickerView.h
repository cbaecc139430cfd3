#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>

#include "appearance/ModelPicker.h"

class QLabel;
class QScrollBar;
class QWidget;

// The model picker's controls on a window: the picture box pctModels, whose "Tag" property
// is the chosen key, and the slider scrlModels right under it; imglModels is the list of
// pictures. Calls go to the picker's rules and the controls then show its state.
class ModelPickerView : public QObject {
    Q_OBJECT
public:
    // Whether the picture follows the slider's thumb while it is dragged (Player Options) or
    // changes when the thumb is released (the lab).
    enum class Follow { Drag, Release };

    ModelPickerView(QWidget* window, QRect pictureBox, Follow follow);

    QLabel* pctModels;
    QScrollBar* scrlModels;

    const ModelPicker& picker() const { return m_picker; }
    QString tag() const { return m_picker.tag(); }

    // See ModelPicker.
    void lookup(const QString& key, bool emptyShowsFirst);
    void setPosition(int position);
    void showPicture(int picture);

private:
    void show();

    ModelPicker m_picker;
    QList<QPixmap> imglModels;  // index = picture number, 0 the design picture
};
