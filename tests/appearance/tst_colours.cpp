/*
 * Checks the hue swatch, the colour tables sampled from it and the lookup of an entry by typed
 * text. The swatch tests read pixels directly, while the table tests go through ColourFillGroup,
 * which takes its samples from row 1 for PlayerOptions and from row 10 for CustomLab. Both paths
 * meet in HueSwatch::column, which maps the numbers 0 to 220 onto the 139 columns, so the same
 * colours turn up in the expected values of several tests.
 */
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "appearance/ColourFillGroup.h"
#include "appearance/ColourTable.h"
#include "appearance/HueSwatch.h"

using Filler = ColourTable::Filler;
Q_DECLARE_METATYPE(Filler)

namespace {
// Colours are compared as text so that the data rows can be written plainly and a failure shows
// the three channels.
QString rgbText(QRgb c) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Fills `table` as the window of `filler` does, on a window of its own.
void fillAs(ColourTable& table, Filler filler) {
    // The window is never shown. It is declared before the group, so the group is destroyed first.
    QWidget window;
    ColourFillGroup group(&window, QPoint(30, 40));
    group.populateColourArray(table, filler);
}
}  // namespace

class ColoursTest : public QObject {
    Q_OBJECT
private slots:
    // The pure colours hold in all rows and use -1. On the ramps the row matters: column 1 has
    // green 43 in row 1 but 56 in row 10, which tells the two sampled rows apart.
    void swatchAnchors_data() {
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("row");  // -1: every row
        QTest::addColumn<QString>("colour");
        QTest::newRow("red") << 0 << 0 << -1 << "(215, 21, 21)";
        QTest::newRow("yellow") << 28 << 32 << -1 << "(215, 215, 21)";
        QTest::newRow("cyan") << 86 << 90 << -1 << "(21, 215, 215)";
        QTest::newRow("blue") << 117 << 117 << -1 << "(21, 21, 215)";
        QTest::newRow("violet end of row 1") << 138 << 138 << 1 << "(188, 21, 215)";
        QTest::newRow("row 1 col 1") << 1 << 1 << 1 << "(215, 43, 21)";
        QTest::newRow("row 10 col 1") << 1 << 1 << 10 << "(215, 56, 21)";
        QTest::newRow("row 1 col 58") << 58 << 58 << 1 << "(56, 215, 21)";
        QTest::newRow("row 10 col 58") << 58 << 58 << 10 << "(43, 215, 21)";
        QTest::newRow("row 1 col 126") << 126 << 126 << 1 << "(134, 21, 215)";
        QTest::newRow("row 10 col 126") << 126 << 126 << 10 << "(122, 21, 215)";
        QTest::newRow("row 10 col 138") << 138 << 138 << 10 << "(175, 21, 215)";
    }
    void swatchAnchors() {
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(int, row);
        QFETCH(QString, colour);
        const QImage& swatch = HueSwatch::image();
        for (int y = 0; y < HueSwatch::Height; ++y) {
            if (row >= 0 && y != row) continue;
            for (int x = firstColumn; x <= lastColumn; ++x)
                QVERIFY2(rgbText(swatch.pixel(x, y)) == colour,
                         qPrintable(QStringLiteral("column %1 row %2: %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(rgbText(swatch.pixel(x, y)))));
        }
    }

    // Each stretch keeps two channels at a level and moves the third one way only, and rows
    // next to each other differ by at most one step.
    void swatchRamps_data() {
        // Channels are numbered 0 red, 1 green, 2 blue, and direction is the sign of the change.
        // The columns left out, 0, 28 to 32, 86 to 90 and 117, are the pure colours that
        // swatchAnchors checks, so the two tests together cover the full width.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("direction");
        QTest::newRow("green rises") << 1 << 27 << 1 << 1;
        QTest::newRow("red falls") << 33 << 58 << 0 << -1;
        QTest::newRow("blue rises") << 59 << 85 << 2 << 1;
        QTest::newRow("green falls") << 91 << 116 << 1 << -1;
        QTest::newRow("red rises") << 118 << 138 << 0 << 1;
    }
    void swatchRamps() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, channel);
        QFETCH(int, direction);
        const QImage& swatch = HueSwatch::image();
        auto value = [&](int x, int y, int ch) {
            const QRgb c = swatch.pixel(x, y);
            return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
        };
        for (int y = 0; y < HueSwatch::Height; ++y) {
            for (int x = first; x <= last; ++x) {
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = value(x, y, ch);
                    QVERIFY(v >= 21 && v <= 215);
                    // The moving channel may take any level in the range; the other two must sit
                    // at one of its ends.
                    if (ch == channel) continue;
                    QVERIFY(v == 21 || v == 215);
                    // Compared with the stretch's first column in the same row, so a channel
                    // cannot jump from one end to the other halfway.
                    QCOMPARE(v, value(first, y, ch));
                }
                // The first column has no left neighbour within its stretch.
                if (x == first) continue;
                const int step = value(x, y, channel) - value(x - 1, y, channel);
                // The product makes one test serve both directions: a fall from 215 to 190 gives
                // -25 * -1 = 25. Zero passes too, as neighbouring columns may be equal.
                QVERIFY2(step * direction >= 0, qPrintable(QStringLiteral("column %1").arg(x)));
                QVERIFY(std::abs(step) <= 30);
                if (y > 0) QVERIFY(std::abs(value(x, y, channel) - value(x, y - 1, channel)) <= 25);
            }
        }
    }

    // These are the two rows that the tables are sampled from. They agree in the other 139 - 51 =
    // 88 columns, so a table filled from the wrong row would show it only at numbers that fall on
    // the 51.
    void rowsOneAndTenDifferIn51Columns() {
        const QImage& swatch = HueSwatch::image();
        QCOMPARE(swatch.size(), QSize(139, 14));
        int differing = 0;
        for (int x = 0; x < HueSwatch::Width; ++x)
            if (swatch.pixel(x, 1) != swatch.pixel(x, 10)) ++differing;
        QCOMPARE(differing, 51);
    }

    void markerIsAnOrangeTriangle() {
        const QImage& marker = HueSwatch::marker();
        QCOMPARE(marker.size(), QSize(13, 11));
        // Column 6 is the middle of the 13, so both points lie on the triangle's axis, one near
        // its base at the top and one near its tip. The ranges leave room for shading.
        const QColor top = marker.pixelColor(6, 1), tip = marker.pixelColor(6, 9);
        QVERIFY(top.red() > 200 && top.green() > 80 && top.green() < 220 && top.blue() < 100);
        QVERIFY(tip.red() > 100);
        // The bottom corners lie outside a triangle that points down, and show the black
        // background.
        QCOMPARE(marker.pixelColor(0, 10), QColor(Qt::black));
        QCOMPARE(marker.pixelColor(12, 10), QColor(Qt::black));
    }

    void columns() {
        QCOMPARE(HueSwatch::column(0), 0);
        QCOMPARE(HueSwatch::column(2), 1);
        QCOMPARE(HueSwatch::column(219), 138);
        QCOMPARE(HueSwatch::column(220), 138);
        // Every column is taken by one or two numbers.
        QVector<int> uses(HueSwatch::Width);
        // 221 numbers share 139 columns. With one or two numbers to a column, 82 columns are taken
        // twice and 57 once: 2 * 82 + 57 = 221.
        for (int p = 0; p <= 220; ++p) ++uses[HueSwatch::column(p)];
        for (int x = 0; x < HueSwatch::Width; ++x) QVERIFY(uses[x] == 1 || uses[x] == 2);
    }

    // The numbers reach the swatch through its columns: 2 falls on column 1, so it has green 43
    // from row 1 and 56 from row 10. On a pure colour such as 46, yellow, both rows give the same.
    void tableEntries_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row10");
        QTest::newRow("0") << 0 << "(215, 21, 21)"
                           << "(215, 21, 21)";
        QTest::newRow("2") << 2 << "(215, 43, 21)"
                           << "(215, 56, 21)";
        QTest::newRow("46") << 46 << "(215, 215, 21)"
                            << "(215, 215, 21)";
        QTest::newRow("92") << 92 << "(56, 215, 21)"
                            << "(43, 215, 21)";
        QTest::newRow("138") << 138 << "(21, 215, 215)"
                             << "(21, 215, 215)";
        QTest::newRow("186") << 186 << "(21, 21, 215)"
                             << "(21, 21, 215)";
        QTest::newRow("200") << 200 << "(134, 21, 215)"
                             << "(122, 21, 215)";
        QTest::newRow("220") << 220 << "(188, 21, 215)"
                             << "(175, 21, 215)";
    }
    void tableEntries() {
        QFETCH(int, number);
        QFETCH(QString, row1);
        QFETCH(QString, row10);
        // Two tables are needed, because a second filler writes over the entries of the first.
        ColourTable playerOptions, lab;
        fillAs(playerOptions, Filler::PlayerOptions);
        fillAs(lab, Filler::CustomLab);
        QCOMPARE(rgbText(playerOptions.entry(number)), row1);
        QCOMPARE(rgbText(lab.entry(number)), row10);
    }

    void neighboursShareColumns() {
        ColourTable table;
        fillAs(table, Filler::PlayerOptions);
        QCOMPARE(table.entry(219), table.entry(220));
        // Column 1 already has another green level in row 1, so equal entries mean that 0 and 1
        // are both sampled from column 0.
        QCOMPARE(table.entry(0), table.entry(1));
    }

    void fillRunsOncePerWindowKind() {
        ColourTable table;
        // The filled mark is kept for each filler separately, not for the table as a whole.
        QVERIFY(!table.arrayPopulated(Filler::PlayerOptions));
        QCOMPARE(table.entry(2), QRgb(0));  // black until filled

        QWidget window;
        // The left edge of 30 enters the marker check below: 30 - 7 + 138.9982 = 161.9982, which
        // rounds to 162.
        ColourFillGroup group(&window, QPoint(30, 40));
        // A child counts as visible only while its window is shown, so without this the visibility
        // checks would prove nothing.
        window.show();
        QVERIFY(group.pctSwash->isVisible() && group.pctSel->isVisible() &&
                group.lblPopArray->isVisible());
        QVERIFY(!group.scrlColr->isVisible());
        group.populateColourArray(table, Filler::PlayerOptions);
        QVERIFY(table.arrayPopulated(Filler::PlayerOptions));
        QVERIFY(!group.pctSwash->isVisible() && !group.pctSel->isVisible() &&
                !group.lblPopArray->isVisible());
        // The marker ran to the last number's place: left edge - 7 + 138.9982.
        QCOMPARE(group.pctSel->x(), 30 - 7 + 139);
        QCOMPARE(group.scrlColr->value(), 220);

        // A later activation of a window of the same kind hides its controls and fills nothing.
        QWidget again;
        ColourFillGroup second(&again, QPoint(30, 40));
        again.show();
        // A colour that no sample can have, as its channels lie below 21: a second fill would
        // replace it with (215, 43, 21).
        table.setEntry(2, qRgb(1, 2, 3));
        second.populateColourArray(table, Filler::PlayerOptions);
        QCOMPARE(table.entry(2), qRgb(1, 2, 3));
        QVERIFY(!second.pctSwash->isVisible() && !second.lblPopArray->isVisible());

        // The other kind fills from its own row, and the table keeps its samples.
        second.populateColourArray(table, Filler::CustomLab);
        QCOMPARE(rgbText(table.entry(2)), QStringLiteral("(215, 56, 21)"));
        // Player Options still counts as filled, so this call samples nothing and row 10's green
        // of 56 stays instead of going back to 43.
        second.populateColourArray(table, Filler::PlayerOptions);
        QCOMPARE(rgbText(table.entry(2)), QStringLiteral("(215, 56, 21)"));
    }

    // Text without a leading number gives 0, halves go to the even neighbour, and the result is
    // held within 0 to 220.
    void lookup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::newRow("150") << "150" << 150;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("12.5 to even") << "12.5" << 12;
        QTest::newRow("13.5 to even") << "13.5" << 14;
        QTest::newRow("12.6") << "12.6" << 13;
        QTest::newRow("leading blank") << " 7" << 7;
        QTest::newRow("leading number") << "40abc" << 40;
        QTest::newRow("220") << "220" << 220;
        QTest::newRow("219.5 to even") << "219.5" << 220;
        QTest::newRow("above the table") << "255" << 220;
        // Far beyond the range of int, so the upper limit has to apply before the value becomes
        // one.
        QTest::newRow("huge") << "1e300" << 220;
        QTest::newRow("negative") << "-5" << 0;
        QTest::newRow("-0.4") << "-0.4" << 0;
    }
    void lookup() {
        QFETCH(QString, text);
        QFETCH(int, entry);
        QCOMPARE(ColourTable::entryNumber(text), entry);
        ColourTable table;
        // Each entry carries its own number in the red channel, so the colour returned tells which
        // entry was read. The highest, 220, still fits in a channel's 8 bits.
        for (int i = 0; i < ColourTable::Size; ++i) table.setEntry(i, qRgb(i, 0, 0));
        QCOMPARE(table.lookup(text), qRgb(entry, 0, 0));
    }
};

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
