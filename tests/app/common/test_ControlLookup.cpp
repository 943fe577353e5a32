/*
 * Tests ControlLookup, which finds a widget anywhere under a root by object name regardless of
 * case, optionally only if it is of a requested type. It must also reflect controls added, renamed
 * or deleted after an earlier search. The tag helpers store an int in the "Tag" property, reading
 * 0 when it is unset.
 */
#include "app/common/ControlLookup.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// gain sits one level down under an unnamed inner widget, so it is only found if the search goes
// past direct children; root owns every widget through Qt parenting.
struct Window
{
    Window()
    {
        auto* inner = new QWidget(&root);
        gain = new QLabel(inner);
        gain->setObjectName(QStringLiteral("tbInAGain"));
        edit = new QLabel(&root);
        edit->setObjectName(QStringLiteral("edInAGain"));
    }
    QWidget root;
    QLabel* gain;
    QLabel* edit;
};

TEST(ControlLookup, FindsDescendantsIgnoringCase)
{
    Window w;
    ControlLookup lookup(&w.root);
    EXPECT_EQ(lookup.find(QStringLiteral("tbInAGain")), w.gain);
    EXPECT_EQ(lookup.find(QStringLiteral("TBINAGAIN")), w.gain);
    EXPECT_EQ(lookup.find(QStringLiteral("tbinagain")), w.gain);
    EXPECT_EQ(lookup.find<QLabel>(QStringLiteral("EdInAGain")), w.edit);
    EXPECT_EQ(lookup.find(QStringLiteral("tbInBGain")), nullptr);
    EXPECT_EQ(lookup.find(QString()), nullptr);
    // A control of another kind than asked for is not handed out.
    EXPECT_EQ(lookup.find<QWidget>(QStringLiteral("tbInAGain")), w.gain);
    // QLabel derives from QWidget, so the request on the line before matches; QTimer is no base of
    // QLabel, so null comes back.
    EXPECT_EQ(lookup.find<QTimer>(QStringLiteral("tbInAGain")), nullptr);
}

TEST(ControlLookup, FollowsControlsAddedRenamedAndDestroyedAfterTheFirstSearch)
{
    Window w;
    ControlLookup lookup(&w.root);
    ASSERT_EQ(lookup.find(QStringLiteral("tbInAGain")), w.gain);

    // Made after the first search, so it is found only if lookup does not rely on what it saw
    // then.
    auto* late = new QLabel(&w.root);
    late->setObjectName(QStringLiteral("tbOut1Gain"));
    EXPECT_EQ(lookup.find(QStringLiteral("tbout1gain")), late);

    w.edit->setObjectName(QStringLiteral("edOut1Gain"));
    EXPECT_EQ(lookup.find(QStringLiteral("edInAGain")), nullptr);
    EXPECT_EQ(lookup.find(QStringLiteral("edOut1Gain")), w.edit);

    // This leaves w.gain dangling; the search must not return the destroyed label.
    delete w.gain;
    EXPECT_EQ(lookup.find(QStringLiteral("tbInAGain")), nullptr);
}

TEST(ControlTag, IsAnIntPropertyThatDefaultsToZero)
{
    QLabel label;
    EXPECT_EQ(tagOf(&label), 0);
    setTag(&label, 4);
    EXPECT_EQ(tagOf(&label), 4);
    EXPECT_EQ(label.property("Tag").toInt(), 4);
    // A null control reads as tag 0 instead of failing.
    EXPECT_EQ(tagOf(nullptr), 0);
}

} // namespace
