#include "appearance/ModelPicker.h"

const QStringList& ModelPicker::keys() {
    static const QStringList list = {
        QStringLiteral("barney"),    QStringLiteral("cannibal"), QStringLiteral("gina"),
        QStringLiteral("gman"),      QStringLiteral("gordon"),   QStringLiteral("helmet"),
        QStringLiteral("hgrunt"),    QStringLiteral("robo"),     QStringLiteral("recon"),
        QStringLiteral("scientist"), QStringLiteral("skeleton"), QStringLiteral("zombie")};
    return list;
}

QString ModelPicker::keyOf(int picture) {
    return picture >= 1 && picture <= int(keys().size()) ? keys().at(picture - 1) : QString();
}

void ModelPicker::setPosition(int position) {
    if (position < 0 || position > LastPosition || position == m_position) return;
    m_position = position;
    sliderHandler();
}

void ModelPicker::sliderHandler() {
    m_picture = m_position + 1;
    m_tag = keyOf(m_picture);
}

void ModelPicker::lookup(const QString& key, bool emptyShowsFirst) {
    if (emptyShowsFirst && key.isEmpty()) {
        m_picture = 1;
        return;
    }
    // The walk from picture 1 stops at the first picture whose key equals `key`, compared
    // exactly; the keyless picture 13 matches an empty key.
    int found = 0;
    for (int i = 1; i <= NotSupported && found == 0; ++i)
        if (keyOf(i) == key) found = i;
    if (found == 0) {
        // No picture bears the key: "not supported", and the slider stays.
        m_picture = NotSupported;
        m_tag.clear();
        return;
    }
    m_picture = found;
    m_tag = keyOf(found);
    // Picture 13 puts the slider back to 0, whose handler then shows the first preview.
    setPosition(found < NotSupported ? found - 1 : 0);
}
