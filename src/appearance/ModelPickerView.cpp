/*
 * Shows the state of one ModelPicker as a picture box and a slider. Slider moves and the window's
 * calls change m_picker first, and show() then copies picture, name, Tag and position to the
 * widgets, so the rules stay in the picker.
 */
#include "appearance/ModelPickerView.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "appearance/ModelPictures.h"
#include "widgets/SliderKeys.h"
#include "widgets/ToolWindow.h"

ModelPickerView::ModelPickerView(QWidget* window, QRect pictureBox, Follow follow)
    : QObject(window),
      pctModels(new QLabel(window)),
      scrlModels(new QScrollBar(Qt::Horizontal, window)) {
    // Loads pictures 0 to 13 in order, so that a picture's number is also its index in the list.
    for (int i = 0; i <= ModelPicker::NotSupported; ++i)
        imglModels << QPixmap::fromImage(ModelPictures::picture(i));

    pctModels->setObjectName(QStringLiteral("pctModels"));
    pctModels->setFrameShape(QFrame::Box);
    pctModels->setLineWidth(1);
    // The box's border in the launcher's light text colour, on the black window.
    ToolWindow::setTextColour({pctModels}, ToolWindow::lightText());
    pctModels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pctModels->setGeometry(pictureBox);

    scrlModels->setObjectName(QStringLiteral("scrlModels"));
    scrlModels->setRange(0, ModelPicker::LastPosition);
    scrlModels->setSingleStep(1);
    scrlModels->setPageStep(1);
    scrlModels->setGeometry(pictureBox.left(), pictureBox.bottom() + 1, pictureBox.width(), 17);
    scrlModels->setAccessibleName(QStringLiteral("Model"));
    // Without tracking, a drag reports its position only when the thumb is released.
    scrlModels->setTracking(follow == Follow::Drag);
    takeKeyboard(scrlModels);
    connect(scrlModels, &QScrollBar::valueChanged, this, &ModelPickerView::setPosition);
    show();
}

void ModelPickerView::lookup(const QString& key, bool emptyShowsFirst) {
    m_picker.lookup(key, emptyShowsFirst);
    show();
}

void ModelPickerView::setPosition(int position) {
    // The picker ignores the position it already has: after showPicture(13) at position 4, setting
    // 4 again leaves picture 13 on show.
    m_picker.setPosition(position);
    show();
}

void ModelPickerView::showPicture(int picture) {
    m_picker.showPicture(picture);
    show();
}

void ModelPickerView::show() {
    pctModels->setPixmap(imglModels.value(m_picker.picture()));
    // A screen reader names the model on show (or reads the picture's words).
    pctModels->setAccessibleName(ModelPictures::name(m_picker.picture()));
    pctModels->setProperty("Tag", m_picker.tag());
    // Keeps setValue from emitting valueChanged, which would run setPosition and show() again
    // inside this call, for example when lookup of "gina" moves the slider to 2.
    const QSignalBlocker blocker(scrlModels);
    scrlModels->setValue(m_picker.position());
}
