/*
 * Checks how ModelBase delivers events while its handlers change the subscriptions, fail or
 * destroy the model. Three listeners write their letter into one string, Ring returns and clears
 * what one emission wrote, and a listener's `then` does the disturbing from inside its handler.
 */
#include "shell/model_base.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace {

constexpr EventKey kBell = "Bell";

struct Listener : Owner {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() {
        heard += name;
        if (then) then();
    }
    void HearCount(int count) { heard += std::to_string(count); }

    std::string& heard;
    char name;
    std::function<void()> then;
};

struct Events : testing::Test {
    Events() {
        for (Listener* listener : {&a, &b, &c}) model->On(kBell, listener, &Listener::Hear);
    }

    std::string Ring() {
        model->Emit(kBell);
        return std::exchange(heard, "");
    }

    std::unique_ptr<ModelBase> model = std::make_unique<ModelBase>();
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

}  // namespace

TEST_F(Events, UnsubscribingDuringAnEmissionSkipsNobodyElse) {
    b.then = [&] { model->Off(kBell, &a, &Listener::Hear); };
    EXPECT_EQ(Ring(), "abc");
    // By now a is gone, and c is removed before its turn, so b alone is heard.
    b.then = [&] { model->Off(kBell, &c, &Listener::Hear); };
    EXPECT_EQ(Ring(), "b");
}

TEST_F(Events, AHandlerThatResubscribesComesToAnEnd) {
    // The new subscription has to wait for the next emission, or this one would never end.
    c.then = [&] {
        model->Off(kBell, &c, &Listener::Hear);
        model->On(kBell, &c, &Listener::Hear);
    };
    EXPECT_EQ(Ring(), "abc");
}

TEST_F(Events, NothingDangles) {
    auto passing = std::make_unique<Listener>(heard, 'p');
    model->On(kBell, passing.get(), &Listener::Hear);
    passing.reset();
    EXPECT_EQ(Ring(), "abc");

    Subscriptions subscriptions;
    subscriptions.On(*model, kBell, &a, [&] { heard += '!'; });
    EXPECT_EQ(Ring(), "abc!");
    a.then = [&] { model.reset(); };
    EXPECT_EQ(Ring(), "a");
}

TEST_F(Events, AFailingHandlerIsLoggedAndTheRestRun) {
    // Binding calls at once with 1; then come 2 and b, and the string, which does not fit an int,
    // leaves only b.
    model->BindAndSync("Count", &a, &Listener::HearCount, 1);
    model->On("Count", &b, &Listener::Hear);
    model->Emit("Count", 2);
    model->Emit("Count", std::string("three"));
    EXPECT_EQ(heard, "12bb");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}
