/*
 * Tests GuardedConnect, which connects a signal to a lambda through a context object. Anything the
 * lambda throws is caught and reported through the given dialogs instead of leaving the signal's
 * emission. A slot may take the signal's arguments or ignore them.
 */
#include "app/dialogs/SlotGuard.h"

#include "FakeDialogs.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <new>

#include <QObject>
#include <QString>

TEST(SlotGuard, ASlotGetsTheSignalsArgumentsWhenItTakesThem) {
    TFakeDialogs dialogs;
    QObject sender, context;
    std::vector<std::string> names;
    int calls = 0;
    GuardedConnect(dialogs, &sender, &QObject::objectNameChanged, &context,
                   [&](const QString& name) { names.push_back(name.toStdString()); });
    // The same signal also drives a slot taking no arguments; each connected slot runs once per
    // emission.
    GuardedConnect(dialogs, &sender, &QObject::objectNameChanged, &context, [&] { ++calls; });
    sender.setObjectName("Page");
    EXPECT_EQ(names, std::vector<std::string>{"Page"});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST(SlotGuard, WhatEscapesASlotIsShown) {
    TFakeDialogs dialogs;
    QObject sender, context;
    GuardedConnect(dialogs, &sender, &QObject::objectNameChanged, &context,
                   [] { throw Exception("No chart to copy"); });
    GuardedConnect(dialogs, &sender, &QObject::objectNameChanged, &context,
                   [](const QString&) { throw 1; });
    GuardedConnect(dialogs, &sender, &QObject::objectNameChanged, &context,
                   [] { throw std::bad_alloc(); });
    sender.setObjectName("Page");
    // One message per slot, in connection order: an Exception shows its own text, an int shows an
    // empty message, and std::bad_alloc shows "Out of memory". All three appear, so a throw in one
    // slot does not stop the later ones.
    EXPECT_EQ(dialogs.Messages,
              (std::vector<std::string>{"No chart to copy", "", "Out of memory"}));
}
