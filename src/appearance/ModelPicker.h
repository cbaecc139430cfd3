#pragma once

#include <QString>
#include <QStringList>

// The model picker's rules: which of the pictures is on show, the key it stands for (the Tag
// that the windows commit) and the slider position. Player Options and the Bot Construction
// Lab each keep one and show its state with a ModelPickerView.
class ModelPicker {
public:
    // Pictures 1 to 12 are the previews of the models in keys() order; 13 is "Model Not
    // Supported in this Version", which bears no key. 0 is the picture box's design picture.
    static constexpr int DesignPicture = 0;
    static constexpr int NotSupported = 13;
    static constexpr int LastPosition = 11;

    static const QStringList& keys();
    // The key of picture `picture`; an empty text for picture 13 (and the design picture).
    static QString keyOf(int picture);

    int picture() const { return m_picture; }
    QString tag() const { return m_tag; }
    int position() const { return m_position; }

    // Sets the slider; the slider handler runs only when the position really changes, as it
    // does for a player's move or a program's setting. A position outside 0 to 11 is ignored.
    void setPosition(int position);

    // Shows the model `key` and sets the Tag and the slider from it. Player Options passes
    // emptyShowsFirst: an empty key then shows the first preview and leaves the Tag and the
    // slider alone.
    void lookup(const QString& key, bool emptyShowsFirst);

    // Shows a picture without touching the Tag or the slider.
    void showPicture(int picture) { m_picture = picture; }

private:
    void sliderHandler();

    int m_picture = DesignPicture;
    QString m_tag;
    int m_position = 0;
};
