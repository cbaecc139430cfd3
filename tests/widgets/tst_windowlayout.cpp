#include <QListWidget>
#include <QtTest>

#include "widgets/WindowLayout.h"

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // The list shows exactly the entries, whatever it showed before, with the row asked for
    // selected, or none.
    void showListShowsTheEntriesAndTheSelection_data() {
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("expected");
        const QStringList abc{"a", "b", "c"};
        QTest::newRow("appended, selection kept") << QStringList{"a", "b"} << 1 << abc << 1 << 1;
        QTest::newRow("removed, none selected") << abc << 1 << QStringList{"a", "c"} << -1 << -1;
        QTest::newRow("same length, other texts")
            << abc << 0 << QStringList{"x", "y", "z"} << -1 << -1;
        QTest::newRow("duplicates") << QStringList{"a"} << 0 << QStringList{"a", "a"} << 0 << 0;
        QTest::newRow("row past the end") << abc << 2 << QStringList{"a"} << 2 << -1;
        QTest::newRow("emptied") << abc << 2 << QStringList{} << -1 << -1;
    }
    void showListShowsTheEntriesAndTheSelection() {
        QFETCH(QStringList, shown);
        QFETCH(int, selectedBefore);
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(int, expected);
        QListWidget list;
        list.setSelectionMode(QAbstractItemView::SingleSelection);
        list.addItems(shown);
        list.setCurrentRow(selectedBefore);
        WindowLayout::showList(&list, entries, selected);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
        QCOMPARE(texts, entries);
        QCOMPARE(WindowLayout::selectedRow(&list), expected);
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_windowlayout.moc"
