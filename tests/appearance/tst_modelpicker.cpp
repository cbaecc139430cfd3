/*
 * Checks the choice of a player model in three layers: the picker's state without widgets, the
 * drawn pictures, and the view that ties that state to a label and a slider. Three values move
 * together: a picture number, a slider position and the Tag, which holds the model's key. A lookup
 * sets them from a key, a slider change sets them from a position, and the lookup rows show when
 * one of them is left as it was. Each test builds its own picker or view, so none depends on
 * another.
 */
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include "appearance/ModelPicker.h"
#include "appearance/ModelPickerView.h"
#include "appearance/ModelPictures.h"

using Follow = ModelPickerView::Follow;
// Follow is the type of a column in dragFollows_data, and QTest stores column values as metatypes.
Q_DECLARE_METATYPE(Follow)

class ModelPickerTest : public QObject {
    Q_OBJECT
private slots:
    // Picture numbers count from 1 and slider positions from 0, so "gordon", fifth in the list, is
    // picture 5 at position 4. Reordering the keys moves both. Number 13, one past the last model,
    // has no key.
    void keysInOrder() {
        QCOMPARE(ModelPicker::keys().join(u','),
                 QStringLiteral("barney,cannibal,gina,gman,gordon,helmet,hgrunt,robo,recon,"
                                "scientist,skeleton,zombie"));
        QCOMPARE(ModelPicker::keyOf(1), QStringLiteral("barney"));
        QCOMPARE(ModelPicker::keyOf(12), QStringLiteral("zombie"));
        QVERIFY(ModelPicker::keyOf(13).isEmpty());
    }

    void lookup_data() {
        QTest::addColumn<bool>("emptyShowsFirst");  // Player Options' rule for an empty key
        QTest::addColumn<int>("startPosition");
        QTest::addColumn<QString>("startTag");  // the Tag that an earlier lookup left
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("position");
        QTest::newRow("gordon") << true << 0 << ""
                                << "gordon" << 5 << "gordon" << 4;
        QTest::newRow("barney keeps slider") << true << 0 << ""
                                             << "barney" << 1 << "barney" << 0;
        QTest::newRow("zombie") << true << 0 << ""
                                << "zombie" << 12 << "zombie" << 11;
        QTest::newRow("empty in Player Options") << true << 0 << ""
                                                 << "" << 1 << "" << 0;
        // Only the picture changes here. The Tag and the slider stay, so picture 1 is shown while
        // the key is still "hgrunt" at position 6.
        QTest::newRow("empty in Player Options keeps slider") << true << 6 << "hgrunt"
                                                              << "" << 1 << "hgrunt" << 6;
        QTest::newRow("letter case") << true << 0 << ""
                                     << "Gordon" << 13 << "" << 0;
        // Going from 3 to 0 is a slider change, so the change handler sets picture 1 and "barney".
        // In the next row the slider is at 0 already, no handler runs, and the lookup ends with
        // picture 13 and an empty Tag.
        QTest::newRow("lab empty, slider at 3") << false << 3 << "gman"
                                                << "" << 1 << "barney" << 0;
        QTest::newRow("lab empty, slider at 0") << false << 0 << "barney"
                                                << "" << 13 << "" << 0;
        // An unknown key empties the Tag and shows picture 13, but the slider stays at 11.
        QTest::newRow("lab unknown after zombie") << false << 11 << "zombie"
                                                  << "soldier" << 13 << "" << 11;
        QTest::newRow("lab hgrunt") << false << 0 << ""
                                    << "hgrunt" << 7 << "hgrunt" << 6;
    }
    void lookup() {
        QFETCH(bool, emptyShowsFirst);
        QFETCH(int, startPosition);
        QFETCH(QString, startTag);
        QFETCH(QString, key);
        QFETCH(int, picture);
        QFETCH(QString, tag);
        QFETCH(int, position);
        ModelPicker picker;
        if (!startTag.isEmpty()) picker.lookup(startTag, false);
        // In the rows with a startTag this is the position its lookup already reached, and in the
        // others it is 0, where a new picker stands. The call must not be a real change, or the
        // handler would replace the Tag.
        picker.setPosition(startPosition);
        QCOMPARE(picker.tag(), startTag);
        picker.lookup(key, emptyShowsFirst);
        QCOMPARE(picker.picture(), picture);
        QCOMPARE(picker.tag(), tag);
        QCOMPARE(picker.position(), position);
    }

    void sliderSetsPictureAndTag() {
        ModelPicker picker;
        picker.lookup(QString(), true);
        QCOMPARE(picker.tag(), QString());
        picker.setPosition(0);  // no change: the handler does not run
        QCOMPARE(picker.tag(), QString());
        picker.setPosition(3);
        QCOMPARE(picker.picture(), 4);
        QCOMPARE(picker.tag(), QStringLiteral("gman"));
        picker.setPosition(0);
        QCOMPARE(picker.picture(), 1);
        QCOMPARE(picker.tag(), QStringLiteral("barney"));
        picker.setPosition(12);
        picker.setPosition(-1);
        QCOMPARE(picker.position(), 0);
        // Showing a picture directly leaves the Tag alone, so "barney" survives picture 13.
        picker.showPicture(ModelPicker::NotSupported);
        QCOMPARE(picker.picture(), 13);
        QCOMPARE(picker.tag(), QStringLiteral("barney"));
    }

    void pictures() {
        QList<QImage> previews;
        for (int i = 0; i <= 13; ++i) {
            const QImage picture = ModelPictures::picture(i);
            const bool preview = i >= 1 && i <= 12;
            QCOMPARE(picture.size(), preview ? QSize(164, 200) : QSize(157, 209));
            // Something is drawn on the black: a figure covers a good part of its frame.
            int lit = 0, orange = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    if (c != Qt::black) ++lit;
                    if (c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 60)
                        ++orange;
                }
            // A preview has 164 * 200 = 32,800 pixels, so 3000 lit ones are about 9 percent of it.
            // Pictures 0 and 13 need only 300.
            QVERIFY2(lit > (preview ? 3000 : 300), qPrintable(QString::number(i)));
            QVERIFY2(orange > 30, qPrintable(QString::number(i)));
            if (preview) {
                // Comparing with the earlier previews covers every pair, so a model drawn with
                // another model's figure fails here.
                for (const QImage& other : previews) QVERIFY(picture != other);
                previews << picture;
            }
        }
        QVERIFY(ModelPictures::picture(0) != ModelPictures::picture(13));
        QVERIFY(ModelPictures::picture(14).isNull());
    }

    void viewShowsThePicker() {
        QWidget window;
        ModelPickerView view(&window, QRect(10, 10, 161, 193), Follow::Drag);
        // QImage equality also compares the pixel format, so the expected picture is first
        // converted to the one that the pixmap returns.
        QCOMPARE(view.pctModels->pixmap().toImage(),
                 ModelPictures::picture(0).convertToFormat(QImage::Format_RGB32));
        view.lookup(QStringLiteral("robo"), true);
        QCOMPARE(view.pctModels->property("Tag").toString(), QStringLiteral("robo"));
        QCOMPARE(view.scrlModels->value(), 7);
        QCOMPARE(view.pctModels->pixmap().toImage(), ModelPictures::picture(8));
        view.scrlModels->setValue(9);  // as the player's click on the slider
        QCOMPARE(view.tag(), QStringLiteral("scientist"));
        QCOMPARE(view.pctModels->property("Tag").toString(), QStringLiteral("scientist"));
        QCOMPARE(view.pctModels->pixmap().toImage(), ModelPictures::picture(10));
    }

    void dragFollows_data() {
        QTest::addColumn<Follow>("follow");
        QTest::addColumn<QString>("whileDragged");
        QTest::newRow("Player Options") << Follow::Drag << "gina";
        QTest::newRow("lab") << Follow::Release << "";
    }
    void dragFollows() {
        QFETCH(Follow, follow);
        QFETCH(QString, whileDragged);
        QWidget window;
        ModelPickerView view(&window, QRect(10, 10, 161, 193), follow);
        // The slider is held down while its position moves to 2. Under Follow::Drag the Tag is
        // "gina" at once; under Follow::Release it stays empty until the slider is let go. Both
        // then end at picture 3.
        view.scrlModels->setSliderDown(true);
        view.scrlModels->setSliderPosition(2);
        QCOMPARE(view.tag(), whileDragged);
        view.scrlModels->setSliderDown(false);
        QCOMPARE(view.tag(), QStringLiteral("gina"));
        QCOMPARE(view.picker().picture(), 3);
    }
};

QTEST_MAIN(ModelPickerTest)
#include "tst_modelpicker.moc"
