#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/EveryWindow.h"
#include "ui/main/MainWindow.h"
#include "widgets/FocusMark.h"
#include "widgets/LauncherPalette.h"

using LauncherPalette::contrast;
using namespace UiTest;

namespace {

QPalette desktop(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                 QColor disabledText) {
    QPalette p(button, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, highlight);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}
// Like GTK's dark theme: a dark button face, a highlight too dark for a mark on black, and
// disabled text brighter than the button face.
QPalette darkDesktop() {
    return desktop({53, 53, 53}, {238, 238, 236}, {45, 45, 45}, {48, 48, 48}, {21, 83, 158},
                   {145, 145, 144});
}
QPalette lightDesktop() {
    return desktop({246, 245, 244}, {46, 52, 54}, Qt::white, {246, 245, 244}, {53, 132, 228},
                   {139, 142, 143});
}

// One run under a desktop palette; its windows go before the palette is put back.
// The desktop's palette for one test, put back when it ends; declared before the run, so that
// the run's windows go first.
struct PaletteGuard {
    QPalette before = QApplication::palette();
    explicit PaletteGuard(const QPalette& palette) { QApplication::setPalette(palette); }
    ~PaletteGuard() { QApplication::setPalette(before); }
};

QWidget* shown(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// The colour that most pixels of `rect` show: what the control stands on.
QColor background(const QImage& image, QRect rect) {
    QMap<QRgb, int> count;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) ++count[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most)) most = it.key();
    return QColor(most);
}

// The highest contrast that a pixel of `rect` reaches against `against`.
double strongest(const QImage& image, QRect rect, const QColor& against) {
    double best = 1;
    rect &= image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            best = std::max(best, contrast(QColor(image.pixel(x, y)), against));
    return best;
}

// The text of a caption, without a check box's or option's indicator.
QRect textArea(const QWidget* caption, QPoint at) {
    QRect area(at, caption->size());
    const QStyle* style = caption->style();
    if (qobject_cast<const QCheckBox*>(caption))
        area.setLeft(area.left() + style->pixelMetric(QStyle::PM_IndicatorWidth) +
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    else if (qobject_cast<const QRadioButton*>(caption))
        area.setLeft(area.left() + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing));
    return area;
}

QList<QWidget*> visibleCaptions(QWidget* window) {
    QList<QWidget*> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        auto* label = qobject_cast<QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QCheckBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            captions << w;
    }
    return captions;
}

// Every caption on show: its colour, enabled and disabled, against what it stands on, and the
// pixels that it really paints.
void checkCaptions(QWidget* window, int& checked) {
    const QImage image = window->grab().toImage();
    for (QWidget* caption : visibleCaptions(window)) {
        const QPoint at = caption->mapTo(window, QPoint(0, 0));
        const QColor behind = background(image, QRect(at, caption->size()));
        const QPalette& p = caption->palette();
        const QColor enabled = p.color(QPalette::Active, caption->foregroundRole());
        const QColor disabled = p.color(QPalette::Disabled, caption->foregroundRole());
        const QString name = window->objectName() + u'.' + caption->objectName();
        QVERIFY2(contrast(enabled, behind) >= LauncherPalette::TextContrast,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                .arg(name, enabled.name(), behind.name())
                                .arg(contrast(enabled, behind), 0, 'f', 2)));
        QVERIFY2(contrast(disabled, behind) < contrast(enabled, behind),
                 qPrintable(name + QStringLiteral(": disabled ") + disabled.name() +
                            QStringLiteral(" not dimmer than ") + enabled.name()));
        const double painted = strongest(image, textArea(caption, at), behind);
        if (caption->isEnabled())
            QVERIFY2(painted >= LauncherPalette::TextContrast,
                     qPrintable(name + QStringLiteral(": painted at %1:1").arg(painted)));
        else
            QVERIFY2(painted < contrast(enabled, behind),
                     qPrintable(name + QStringLiteral(": disabled, painted at %1:1").arg(painted)));
        ++checked;
    }
}

QList<QWidget*> focusable(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) &&
            !w->focusProxy())
            controls << w;
    return controls;
}

// Each control's frame when it has the focus: every pixel of the band round it that showed the
// window's background shows a mark that stands out against it.
void checkFocusMarks(QWidget* window, int& checked) {
    for (QWidget* control : focusable(window)) {
        const QString name = window->objectName() + u'.' + control->objectName();
        if (QWidget* had = QApplication::focusWidget()) had->clearFocus();
        const QImage before = window->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        QVERIFY2(control->hasFocus(), qPrintable(name));
        const QImage after = window->grab().toImage();
        const QRect inner(control->mapTo(window, QPoint(0, 0)), control->size());
        const int w = FocusMark::Width;
        const QRect outer = inner.adjusted(-w, -w, w, w) & before.rect();
        const QColor black(Qt::black);
        int band = 0, onBlack = 0;
        for (int y = outer.top(); y <= outer.bottom(); ++y)
            for (int x = outer.left(); x <= outer.right(); ++x) {
                if (inner.contains(x, y)) continue;
                ++band;
                if (QColor(before.pixel(x, y)) != black) continue;
                ++onBlack;
                const QColor mark(after.pixel(x, y));
                QVERIFY2(contrast(mark, black) >= LauncherPalette::MarkContrast,
                         qPrintable(QStringLiteral("%1: mark %2 at %3,%4 is %5:1")
                                        .arg(name, mark.name())
                                        .arg(x)
                                        .arg(y)
                                        .arg(contrast(mark, black), 0, 'f', 2)));
            }
        // Most of the band stands on the black window, so the check above says something.
        QVERIFY2(onBlack * 2 >= band, qPrintable(name));
        // The frame is no control of the window for a screen reader.
        auto* frame = window->findChild<QWidget*>(QStringLiteral("focusMark"));
        QVERIFY(frame && frame->isVisible());
        QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(frame->parentWidget());
        for (int i = 0; i < holder->childCount(); ++i)
            QVERIFY2(holder->child(i)->object() != frame, qPrintable(name));
        ++checked;
    }
}

}  // namespace

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("alike") << QColor(48, 48, 48) << QColor(48, 48, 48) << 1.0;
        // The grey that just passes for text on white.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("dark button face on black")
            << QColor(48, 48, 48) << QColor(Qt::black) << 1.59;
        QTest::newRow("classic face on black")
            << LauncherPalette::ClassicButtonFace << QColor(Qt::black) << 13.66;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(contrast(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(qRound(contrast(b, a) * 100), qRound(ratio * 100));
    }

    // The desktop's button face where it reads on black, else the classic one; the focus mark
    // the desktop's highlight where it stands out, else that caption colour.
    void rules_data() {
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("caption");
        QTest::addColumn<QColor>("mark");
        const QColor classic = LauncherPalette::ClassicButtonFace;
        QTest::newRow("light desktop") << QColor(239, 239, 239) << QColor(48, 140, 198)
                                       << QColor(239, 239, 239) << QColor(48, 140, 198);
        QTest::newRow("dark desktop")
            << QColor(48, 48, 48) << QColor(21, 83, 158) << classic << classic;
        // On black (117, 117, 117) is 4.56:1 and (116, 116, 116) 4.49:1; (90, 90, 90) is 3.04:1
        // and (89, 89, 89) 2.998:1.
        QTest::newRow("face just reads") << QColor(117, 117, 117) << QColor(90, 90, 90)
                                         << QColor(117, 117, 117) << QColor(90, 90, 90);
        QTest::newRow("face just too dark")
            << QColor(116, 116, 116) << QColor(89, 89, 89) << classic << classic;
        QTest::newRow("highlight too dark") << QColor(117, 117, 117) << QColor(89, 89, 89)
                                            << QColor(117, 117, 117) << QColor(117, 117, 117);
    }
    void rules() {
        QFETCH(QColor, button);
        QFETCH(QColor, highlight);
        QFETCH(QColor, caption);
        QFETCH(QColor, mark);
        QPalette palette(button);
        palette.setColor(QPalette::Highlight, highlight);
        QCOMPARE(LauncherPalette::buttonFaceText(Qt::black, palette), caption);
        QCOMPARE(LauncherPalette::focusMark(Qt::black, palette), mark);
        const QColor dim = LauncherPalette::dimmed(caption, Qt::black);
        QVERIFY(contrast(dim, Qt::black) < contrast(caption, Qt::black));
    }

    void windows_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QPalette>("palette");
        const QList<std::pair<const char*, Opener>> windows = {
            {"main", openMain},
            {"setup", openSetup},
            {"about", openAbout},
            {"speech lab", openSpeechLab},
            {"map centre", openMapCentre},
            {"construction lab", openCustomLab},
            {"player options", openPlayerOptions},
            {"colour selector", openColourSelector},
        };
        for (const auto& [name, open] : windows) {
            QTest::addRow("%s, dark", name) << open << darkDesktop();
            QTest::addRow("%s, light", name) << open << lightDesktop();
        }
    }
    // Every window under a dark and a light desktop palette; the main window page by page.
    void windows() {
        QFETCH(Opener, open);
        QFETCH(QPalette, palette);
        PaletteGuard desktop(palette);
        Run run;
        QWidget* window = shown(open(run));
        QVERIFY(window);
        int captions = 0, marks = 0;
        if (auto* main = qobject_cast<MainWindow*>(window)) {
            for (;;) {
                checkCaptions(window, captions);
                checkFocusMarks(window, marks);
                if (QTest::currentTestFailed()) return;
                QPushButton* next = nullptr;
                for (auto* button : main->currentPage()->findChildren<QPushButton*>())
                    if (button->text() == u"Next...") next = button;
                if (!next) break;
                next->click();
            }
        } else {
            checkCaptions(window, captions);
            checkFocusMarks(window, marks);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(marks > 0);
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
