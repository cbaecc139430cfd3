#pragma once

#include <QColor>
#include <QWidget>

// A filled square that shows a colour; until it is painted it shows the default fill.
class ColourSquare : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColour READ fillColour)
public:
    explicit ColourSquare(QWidget* parent = nullptr);

    bool isPainted() const { return m_painted; }
    QColor fillColour() const;
    void paintWith(QRgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_painted = false;
    QColor m_colour;
};
