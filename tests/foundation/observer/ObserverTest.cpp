/*
 * Exercises the subjects and observables through behaviours that live on engine objects. A test
 * creates an owner, binds or subscribes lambdas that append to the fixture's log, then writes a
 * value or steps the engine and compares the log with the exact sequence of calls it expects. Bind
 * calls the handler at once, so several tests clear the log before the part they check. Plain
 * subjects report inside SetVal, while the throttled and updating ones report when a frame is
 * stepped. Further tests cover inactive and destroyed owners, the list and dictionary containers,
 * throwing handlers and the template pool.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/observer/ObserveBehaviour.h"
#include "foundation/observer/ObservingBehaviour.h"
#include "foundation/reuse/TemplateInstantiator.h"

namespace {

// Turns the two protected hooks into public counters, so a test can tell whether a change went
// through disabling or through a frame update.
class CountingObserver : public ObserveBehaviour {
 public:
  int disabled = 0;
  int updated = 0;

 protected:
  void OnDisabled() override { ++disabled; }
  void OnUpdated() override { ++updated; }
};

class ObserverTest : public ::testing::Test {
 protected:
  // The component belongs to the game object made here. The pointer is for use only while that
  // object lives, not after it has been destroyed and a frame stepped.
  CountingObserver* MakeObserver(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<CountingObserver>();
  }
  engine::Engine eng;
  std::vector<std::string> log;
};

TEST_F(ObserverTest, PlainSubjectNotifiesOncePerChange) {
  auto hp = std::make_shared<PlaneSubjectSingle<int>>(10);
  auto* ob = MakeObserver("bar");
  ob->Bind(hp, [&](ObserveBehaviour* owner, const int& v) {
    EXPECT_EQ(owner, ob);
    log.push_back(std::to_string(v));
  });
  EXPECT_EQ(log, (std::vector<std::string>{"10"}));  // called at once with the current value
  hp->SetVal(7);
  // Writes the value already held. That is no change, so the log gets no third entry.
  hp->SetVal(7);
  EXPECT_EQ(log, (std::vector<std::string>{"10", "7"}));
}

TEST_F(ObserverTest, LaterHandlerOfAnOwnerIsCalledFirst) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* ob = MakeObserver("o");
  // Subscribe, unlike Bind, makes no call of its own: the log checked below holds nothing from
  // before SetVal(1).
  s->Subscribe(ob, [&](ObserveBehaviour*, const int&) { log.push_back("first"); });
  s->Subscribe(ob, [&](ObserveBehaviour*, const int&) { log.push_back("second"); });
  s->SetVal(1);
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
  log.clear();
  // Naming just the owner removes both of its handlers in one call.
  s->Unsubscribe(ob);
  s->SetVal(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(ObserverTest, ThrottledWritesCollapseIntoOneNotification) {
  auto s = std::make_shared<ThrottleSubjectSingle<int>>(0);
  auto* ob = MakeObserver("o");
  ob->Bind(s, [&](ObserveBehaviour*, const int& v) { log.push_back(std::to_string(v)); });
  // Drops the "0" logged by Bind, so that what remains comes from the frame alone.
  log.clear();
  s->SetVal(1);
  s->SetVal(2);
  s->SetVal(3);
  // The three writes made no call. The next frame reports the value held at that moment, so 1 and
  // 2 never reach the handler.
  EXPECT_TRUE(log.empty());
  eng.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"3"}));
  eng.Step();
  // Nothing was written since the last frame, so this one adds no entry.
  EXPECT_EQ(log.size(), 1u);
  // The hook counts frames, not changes: two steps give 2 although just one of them had something
  // to report.
  EXPECT_EQ(ob->updated, 2);
}

TEST_F(ObserverTest, UpdatingSubjectNotifiesEveryFrame) {
  auto s = std::make_shared<UpdatingSubjectSingle<std::string>>("x");
  auto* ob = MakeObserver("o");
  ob->Bind(s, [&](ObserveBehaviour*, const std::string& v) { log.push_back(v); });
  eng.Step();
  eng.Step();
  // One "x" comes from Bind and one from each of the two steps; the value itself is never written.
  EXPECT_EQ(log, (std::vector<std::string>{"x", "x", "x"}));
}

TEST_F(ObserverTest, InactiveOwnerIsDroppedAtTheSweep) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* ob = MakeObserver("o");
  s->Subscribe(ob, [&](ObserveBehaviour*, const int& v) { log.push_back(std::to_string(v)); });
  ob->gameObject()->SetActive(false);
  // This write happens while the owner is inactive and the next one after it is active again. With
  // both missing from the log, the handler is shown to be gone for good, not merely passed over
  // once.
  s->SetVal(1);
  ob->gameObject()->SetActive(true);
  s->SetVal(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(ObserverTest, DestroyedOwnerIsSkipped) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* dying = MakeObserver("dying");
  auto* staying = MakeObserver("staying");
  s->Subscribe(dying, [&](ObserveBehaviour*, const int&) { log.push_back("dying"); });
  s->Subscribe(staying, [&](ObserveBehaviour*, const int&) { log.push_back("staying"); });
  // Destroying takes effect at the next frame, hence the step before the write. The subject still
  // got a subscription from this owner and must not call into it.
  engine::Destroy(dying->gameObject());
  eng.Step();  // freed
  s->SetVal(1);
  EXPECT_EQ(log, (std::vector<std::string>{"staying"}));
}

TEST_F(ObserverTest, HandlersMaySubscribeDuringTheSweep) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* a = MakeObserver("a");
  auto* b = MakeObserver("b");
  s->Subscribe(a, [&](ObserveBehaviour*, const int& v) {
    log.push_back("a" + std::to_string(v));
    // Adds to the very list of subscriptions that is being swept. The sweep has to tolerate this
    // and leave the newcomer for the next one.
    s->Subscribe(b, [&](ObserveBehaviour*, const int& w) { log.push_back("b" + std::to_string(w)); });
  });
  s->SetVal(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
  log.clear();
  s->SetVal(2);
  // The second write calls the "b" handler added during the first sweep. The same write adds
  // another "b" handler, which has to wait in turn, so "b2" appears once and not twice.
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(ObserverTest, DisablingOneBehaviourUnsubscribesEveryone) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* a = MakeObserver("a");
  auto* b = MakeObserver("b");
  a->Bind(s, [&](ObserveBehaviour*, const int&) { log.push_back("a"); });
  b->Bind(s, [&](ObserveBehaviour*, const int&) { log.push_back("b"); });
  log.clear();
  // Deactivating the object of one owner empties the whole subject: the handler of the other,
  // still active owner is lost as well, as the next write shows.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(a->disabled, 1);
  s->SetVal(5);
  EXPECT_TRUE(log.empty());
  a->gameObject()->SetActive(true);
  s->SetVal(6);
  EXPECT_TRUE(log.empty());  // bindings are not restored
}

TEST_F(ObserverTest, CancelAndBlink) {
  auto plain = std::make_shared<PlaneSubjectSingle<int>>(1);
  auto every = std::make_shared<UpdatingSubjectSingle<int>>(2);
  auto* ob = MakeObserver("o");
  ob->Bind(plain, [&](ObserveBehaviour*, const int& v) { log.push_back("p" + std::to_string(v)); })
      .Bind(every, [&](ObserveBehaviour*, const int& v) { log.push_back("u" + std::to_string(v)); });
  log.clear();
  // Blink repeats the current values to the handlers without any write or frame, in the order of
  // binding: 1 from the plain subject, 2 from the updating one.
  ob->Blink();
  EXPECT_EQ(log, (std::vector<std::string>{"p1", "u2"}));
  log.clear();
  ob->CacnelAllBroadcasts();
  // Cancelling drops the bindings without running the disable hook. Afterwards neither a write to
  // the plain subject nor a frame for the updating one reaches a handler.
  EXPECT_EQ(ob->disabled, 0);
  plain->SetVal(3);
  eng.Step();
  EXPECT_TRUE(log.empty());
}

TEST_F(ObserverTest, ListSubjectNotifications) {
  auto items = std::make_shared<PlaneSubjectList<int>>();
  auto* ob = MakeObserver("o");
  std::vector<std::vector<int>> seen;
  ob->Bind(items, [&](const std::vector<int>& v) { seen.push_back(v); });
  EXPECT_EQ(seen.size(), 1u);
  items->Add(1);
  items->Add(2);
  items->SetVal({2, 1});  // the same multiset
  // One call from Bind with the empty list and one for each Add make three. Setting the same
  // elements in another order counts as no change.
  EXPECT_EQ(seen.size(), 3u);
  items->Insert(0, 9);
  items->Set(1, 5);
  items->RemoveAt(2);
  // Insert, Set and RemoveAt alter the list silently. The result {9, 5} is the same whichever
  // order the two old elements had: 9 goes in front, 5 replaces the next one and the last is
  // removed.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(items->GetValue(), (std::vector<int>{9, 5}));
  items->Add(3);
  EXPECT_EQ(seen.back(), (std::vector<int>{9, 5, 3}));
  EXPECT_FALSE(items->Remove(42));
  // The call from Add(3) is the fourth; removing a value that is not in the list returns false and
  // reports nothing.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(items->Remove(5));
  EXPECT_EQ(seen.back(), (std::vector<int>{9, 3}));
  items->RemoveRange(0, 1);
  EXPECT_EQ(items->GetValue(), (std::vector<int>{3}));
  // The list has one element, so a range starting at 1 with length 1 runs past the end, and
  // position 5 lies beyond the last place where an insert could go.
  EXPECT_THROW(items->RemoveRange(1, 1), ArgumentException);
  EXPECT_THROW(items->Insert(5, 0), ArgumentOutOfRangeException);
  std::vector<int> dest(3);
  items->CopyTo(dest, 1);
  EXPECT_EQ(dest, (std::vector<int>{0, 3, 0}));
  EXPECT_TRUE(items->Contains(3));
  EXPECT_EQ((*items)[0], 3);
  items->Clear();
  EXPECT_TRUE(seen.back().empty());
}

TEST_F(ObserverTest, DirtyItemsReachEveryLiveOwner) {
  auto items = std::make_shared<PlaneSubjectList<std::string>>();
  auto* a = MakeObserver("a");
  auto* b = MakeObserver("b");
  // The null stands where a handler for the whole list could go; these subscriptions supply just
  // the handler for single items.
  items->Subscribe(a, nullptr, [&](ObserveBehaviour*, const std::string& s) { log.push_back("a1:" + s); });
  items->Subscribe(a, nullptr, [&](ObserveBehaviour*, const std::string& s) { log.push_back("a2:" + s); });
  items->Subscribe(b, nullptr, [&](ObserveBehaviour*, const std::string& s) { log.push_back("b:" + s); });
  b->gameObject()->SetActive(false);  // dirty notices do not look at the active state
  items->NotifyDirty("sword");
  // Owners are called in the order they subscribed, but within one owner the later handler goes
  // first: a2, a1, then b.
  EXPECT_EQ(log, (std::vector<std::string>{"a2:sword", "a1:sword", "b:sword"}));
  log.clear();
  engine::Destroy(b->gameObject());
  eng.Step();
  items->NotifyDirty("bow");
  EXPECT_EQ(log, (std::vector<std::string>{"a2:bow", "a1:bow"}));
}

TEST_F(ObserverTest, DictionaryBucketsAndKeys) {
  PlaneSubjectDict<int, std::string> dict;
  EXPECT_EQ(dict.CountHashKeys(), 0);
  EXPECT_EQ(dict.GetLongestList(), 0);
  dict.Add(4, "four");  // the first add has a bucket to go to
  EXPECT_TRUE(dict.ContainsKey(4));
  EXPECT_FALSE(dict.ContainsKey(6));  // same bucket as 4, never added
  EXPECT_EQ(dict[4], std::optional<std::string>("four"));
  // Looking up a missing key gives an empty optional, and the key is not created by the lookup.
  EXPECT_EQ(dict[6], std::nullopt);
  dict.Add(6, "six");
  dict.Add(1, "one");  // three adds in two buckets: the table doubles to four
  EXPECT_EQ(dict.Val().size(), 4u);
  EXPECT_EQ(dict[6], std::optional<std::string>("six"));
  EXPECT_EQ(dict[1], std::optional<std::string>("one"));
  EXPECT_EQ(dict.CountHashKeys(), 3);  // 4 -> 0, 6 -> 2, 1 -> 1
  dict.Add(8, "eight");
  // Four pairs in four buckets did not enlarge the table. With eight buckets 4 and 8 would lie
  // apart and the longest list would be 1.
  EXPECT_EQ(dict.GetLongestList(), 2);  // 4 and 8 share bucket 0
  // The smallest int has no positive counterpart, so taking its absolute value would overflow. The
  // bucket choice must still give a valid index for it.
  dict.Add(std::numeric_limits<int>::min(), "min");
  EXPECT_TRUE(dict.ContainsKey(std::numeric_limits<int>::min()));
  dict.Add(4, "again");
  EXPECT_EQ(dict[4], std::optional<std::string>("four"));  // the first pair wins
}

TEST_F(ObserverTest, ObservablesNotifyTheirObjects) {
  auto gold = std::make_shared<PlainObservable<double>>(1.5);
  auto stage = std::make_shared<UpdateObservable<int>>(1);
  auto* ob = engine::GameObject::Create("top")->AddComponent<ObservingBehaviour>();
  // Scaling by ten and cutting to int keeps the text short: 1.5 becomes "g15", where printing the
  // double directly would add six decimals.
  ob->Bind(gold, [&](const double& v) { log.push_back("g" + std::to_string(static_cast<int>(v * 10))); })
      .Bind(stage, [&](const int& v) { log.push_back("s" + std::to_string(v)); });
  EXPECT_EQ(log, (std::vector<std::string>{"g15", "s1"}));
  log.clear();
  gold->SetVal(2.0);
  stage->SetVal(2);
  stage->SetVal(3);
  // The plain observable reported inside SetVal. The other one waits for the frame and then
  // reports just its last value, 3.
  EXPECT_EQ(log, (std::vector<std::string>{"g20"}));
  eng.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"g20", "s3"}));
  ob->gameObject()->SetActive(false);
  log.clear();
  gold->SetVal(9.0);
  EXPECT_TRUE(log.empty());
}

TEST_F(ObserverTest, ObservableUnsubscribesOneHandler) {
  PlainObservable<int> o(0);
  auto* go = engine::GameObject::Create("o");
  PlainObservable<int>::Handler h1 = [&](const int&) { log.push_back("h1"); };
  PlainObservable<int>::Handler h2 = [&](const int&) { log.push_back("h2"); };
  o.Subscribe(go, h1);
  o.Subscribe(go, h2);
  o.Subscribe(go, h1);
  o.Unsubscribe(go, h1);
  o.SetVal(1);
  // Of the two h1 entries one has been removed and the other still runs, so unsubscribing a
  // handler takes away a single entry and not every equal one.
  EXPECT_EQ(log, (std::vector<std::string>{"h1", "h2"}));
  log.clear();
  o.Unsubscribe(go);
  o.SetVal(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(ObserverTest, ThrowingHandlerPropagatesAndReturnsScratchLists) {
  auto s = std::make_shared<PlaneSubjectSingle<int>>(0);
  auto* ob = MakeObserver("o");
  s->Subscribe(ob, [](ObserveBehaviour*, const int&) { throw std::runtime_error("handler failed"); });
  EXPECT_THROW(s->SetVal(1), std::runtime_error);
  // The baseline is read after the first throw, when a list that sweep borrowed has been given
  // back. If the second throw kept its list, the pool would be smaller at the last check.
  const size_t free = Reusable<std::vector<int>>::Pool().size();
  EXPECT_GE(free, 1u);
  EXPECT_THROW(s->OnUpdate(), std::runtime_error);
  EXPECT_EQ(Reusable<std::vector<int>>::Pool().size(), free);
}

TEST_F(ObserverTest, PopTakesFromTheTemplatePool) {
  engine::Resources::RegisterPrefab("Test/Row", [](engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Row", parent);
    go->AddComponent<CountingObserver>();
    return go;
  });
  auto* templ = TemplateInstantiator::InstantiatePrefab("Test/Row");
  auto* owner = MakeObserver("list");
  // The template's component serves as the key to what should be popped. The row returned lives on
  // another, active object, so the template itself is not handed out.
  auto* row = owner->Pop(templ->GetComponent<CountingObserver>());
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->gameObject(), templ);
  EXPECT_TRUE(row->gameObject()->activeSelf());
}

}  // namespace
