/*
 * Steps small 2D worlds and compares the enter, stay and exit messages that colliders receive with
 * exact lists of text. Recorders attached to objects write each message into a journal as label,
 * message name and the other object's name, so order and repetition can both be tested. A typical
 * test builds its objects, attaches recorders, steps the world and then reads the journals,
 * clearing them between phases so that a comparison sees only new messages. Journals are declared
 * ahead of the World, and since locals are destroyed in reverse order they are still there while
 * the world is torn down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/testing/World.h"
#include "ContactRecorder.h"
#include "Physics2DTestSupport.h"

namespace engine::test {
namespace {

using testing::World;

// The recorder holds a bare pointer to the journal, so the journal has to outlive it. The recorder
// is returned so that a test can read its last collision, switch off its stay notes or disable it.
ContactRecorder* Record(GameObject* go, Journal& journal, std::string label) {
    auto* r = go->AddComponent<ContactRecorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return r;
}

// Gravity is off unless asked for, which leaves a ball moving at its given velocity and makes
// overlap times easy to work out. Tests that need a fall pass a scale of 1.
Rigidbody2D* MakeBall(const char* name, Vector3 position, Vector2 velocity, float gravityScale = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(gravityScale);
    body->SetVelocity(velocity);
    return body;
}

// Checks that a journal reads enter, a run of stays, exit, with the stays numbering in [low, high].
void ExpectEnterStaysExit(const Journal& journal, const std::string& enter, const std::string& stay,
                          const std::string& exit, int low, int high) {
    // Runs folds repeated messages into one entry with a count, such as "zone.TriggerStay2D(ball)
    // x30", while a message that came once stays as it was.
    const Journal runs = Runs(journal);
    // A fatal check, because the lines below index three entries. It leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(runs.size(), 3u) << ::testing::PrintToString(runs);
    EXPECT_EQ(runs[0], enter);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(runs[1].rfind(stay + " x", 0), 0u) << runs[1];
    // Skips the message and the two characters " x", leaving the digits of the count.
    const int stays = std::stoi(runs[1].substr(stay.size() + 2));
    EXPECT_GE(stays, low);
    EXPECT_LE(stays, high);
    EXPECT_EQ(runs[2], exit);
}

TEST(Contacts2D, TriggerReportsEnterStayExitToBothSides) {
    Journal zoneLog, ballLog;
    World world;
    GameObject* zone = MakeBox2D("zone", {0, 0, 0}, {2, 2});
    zone->GetComponent<Collider2D>()->isTrigger = true;
    Record(zone, zoneLog, "zone");
    Record(MakeBall("ball", {-3, 0, 0}, {5, 0})->gameObject(), ballLog, "ball");

    // At 5 units per second the ball goes from x = -3 to 4.5, well past the zone, so the exit has
    // been sent by the end.
    world.StepSeconds(1.5);
    // Overlapping from x = -1.5 to 1.5: 0.6 s at 5 units per second, about 30 steps.
    ExpectEnterStaysExit(zoneLog, "zone.TriggerEnter2D(ball)", "zone.TriggerStay2D(ball)", "zone.TriggerExit2D(ball)", 27, 31);
    ExpectEnterStaysExit(ballLog, "ball.TriggerEnter2D(zone)", "ball.TriggerStay2D(zone)", "ball.TriggerExit2D(zone)", 27, 31);
}

TEST(Contacts2D, CollisionReportsImpactDetailsAndStopsStayingWhenAsleep) {
    Journal groundLog, ballLog;
    World world;
    GameObject* ground = MakeBox2D("ground", {0, 0, 0}, {10, 1});
    ContactRecorder* groundRecorder = Record(ground, groundLog, "ground");
    Rigidbody2D* ball = MakeBall("ball", {0, 3, 0}, {0, 0}, 1);
    ContactRecorder* ballRecorder = Record(ball->gameObject(), ballLog, "ball");

    while (ballLog.empty() && Time::time() < 3) world.Step();
    // The loop above stops at the first message, so the recorder still holds the details of the
    // impact itself. Its limit of 3 seconds keeps a ball that never lands from looping forever;
    // the journal is then empty and this check fails.
    ASSERT_EQ(ballLog, Journal{"ball.CollisionEnter2D(ground)"});
    // A reference to the recorder's field, not a copy: later messages change what it shows, so the
    // impact must be examined before the world steps again.
    const Collision2D& hit = ballRecorder->lastCollision2D;
    // Seen from the ball, collider and rigidbody belong to the other side, and the two "other"
    // fields to the ball's own. The ground has no body, hence the null below.
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball);
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-4f) << "pointing from the ground to the ball";
    // The ground is 1 high and centred on y = 0, so its top, where they touch, is at 0.5.
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.02f);
    // Fallen 2 units: about 6.3 units per second at impact, told as the ground's velocity minus the ball's.
    EXPECT_NEAR(hit.relativeVelocity.y, 6.2f, 0.3f);
    // The ground's record of the same impact has the velocity and normal reversed, and names the
    // ball's body as the other one.
    EXPECT_NEAR(groundRecorder->lastCollision2D.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);
    EXPECT_NEAR(groundRecorder->lastCollision2D.GetContact(0).normal.y, -1, 1e-4f);
    EXPECT_EQ(groundRecorder->lastCollision2D.rigidbody, ball);
    // Valid indices end at the count minus one, so the count itself is the first that must throw.
    EXPECT_THROW((void)hit.GetContact(hit.contactCount()), std::out_of_range);

    world.StepSeconds(3);
    ASSERT_TRUE(ball->IsSleeping());
    // The ball still rests on the ground here. The contact lasts through sleep without an exit,
    // and only the stay messages stop, so the journal must not grow.
    const size_t asleep = ballLog.size();
    world.StepSeconds(1);
    EXPECT_EQ(ballLog.size(), asleep) << "no stay messages while asleep";

    // Moving the transform lifts a sleeping ball off the ground; a single step must notice the
    // lost contact and tell both sides.
    ball->transform()->SetPosition({0, 5, 0});
    world.Step(0.02);
    EXPECT_EQ(ballLog.back(), "ball.CollisionExit2D(ground)");
    EXPECT_EQ(groundLog.back(), "ground.CollisionExit2D(ball)");
    // An exit carries no contact points, since the shapes no longer touch.
    EXPECT_EQ(ballRecorder->lastCollision2D.contactCount(), 0);
}

TEST(Contacts2D, DisablingOrDestroyingAColliderEndsItsContactsAtOnce) {
    Journal zoneLog;
    World world;
    GameObject* zone = MakeBox2D("zone", {0, 0, 0}, {4, 4});
    zone->GetComponent<Collider2D>()->isTrigger = true;
    Record(zone, zoneLog, "zone");
    Rigidbody2D* a = MakeBall("a", {0, 0, 0}, {0, 0});
    Rigidbody2D* b = MakeBall("b", {1, 0, 0}, {0, 0});
    world.Step(0.02);
    ASSERT_EQ(zoneLog, (Journal{"zone.TriggerEnter2D(a)", "zone.TriggerEnter2D(b)"}));

    zoneLog.clear();
    // No step follows before the check: the exit has to be sent from within SetEnabled.
    a->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(zoneLog, Journal{"zone.TriggerExit2D(a)"});

    zoneLog.clear();
    Object::Destroy(b->gameObject());
    world.Step(0.001);  // no fixed step: the exit comes from the destruction at the end of the frame
    EXPECT_EQ(zoneLog, Journal{"zone.TriggerExit2D(b)"});

    zoneLog.clear();
    // Only the first ball can come back, as the second was destroyed. Its return counts as a new
    // contact, so it reports an enter and not a stay.
    a->GetComponent<Collider2D>()->SetEnabled(true);
    world.Step(0.02);
    EXPECT_EQ(zoneLog, Journal{"zone.TriggerEnter2D(a)"});
}

// The wheel has the collider and its parent has the body. Both objects are told of the contact,
// the collider's own object first and the body's object second.
TEST(Contacts2D, MessagesReachTheBodysObjectAndDisabledBehaviours) {
    Journal log;
    World world;
    MakeBox2D("ground", {0, 0, 0}, {10, 1});
    auto* parent = GameObject::Create("cart");
    parent->transform()->SetPosition({0, 2, 0});
    parent->AddComponent<Rigidbody2D>();
    auto* wheel = GameObject::Create("wheel", parent->transform());
    wheel->AddComponent<CircleCollider2D>();
    // Disabling the recorder is the point of the test: contact messages must reach a behaviour
    // even when it is disabled.
    Record(parent, log, "cart")->SetEnabled(false);
    Record(wheel, log, "wheel");
    world.StepSeconds(1);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "wheel.CollisionEnter2D(ground)");
    EXPECT_EQ(log[1], "cart.CollisionEnter2D(ground)");
}

TEST(Contacts2D, IgnoredLayerPairsNeverTouch) {
    Journal log;
    World world;
    MakeBox2D("ground", {0, 0, 0}, {10, 1}, 9);
    Rigidbody2D* ball = MakeBall("ball", {0, 2, 0}, {0, 0}, 1);
    ball->gameObject()->layer = 8;
    Record(ball->gameObject(), log, "ball");
    world.StepSeconds(1);
    ASSERT_FALSE(log.empty());
    // Resting height is the ground's top at 0.5 plus the ball's radius of 0.5.
    EXPECT_NEAR(ball->position().y, 1.0f, 0.02f);

    log.clear();
    // Set while the ball is resting on the ground, so an existing contact has to end, not just
    // future ones. Nothing restores the pair afterwards, because a new World starts with a fresh
    // matrix.
    Physics2D::IgnoreLayerCollision(8, 9);
    world.StepSeconds(1);
    EXPECT_EQ(Runs(log).front(), "ball.CollisionExit2D(ground)");
    // Free fall for a second covers about 4.9 units, taking the ball from 1 to nearly -4, far
    // below the limit.
    EXPECT_LT(ball->position().y, -1.0f) << "it fell through once the layers stopped colliding";
}

TEST(Contacts2D, KinematicBodiesMeetTriggersButNotSolids) {
    Journal log;
    World world;
    GameObject* zone = MakeBox2D("zone", {3, 0, 0}, {1, 1});
    zone->GetComponent<Collider2D>()->isTrigger = true;
    MakeBox2D("wall", {6, 0, 0}, {1, 1});
    Rigidbody2D* carrier = MakeDynamicBox2D("carrier", {0, 0, 0});
    carrier->SetIsKinematic(true);
    // Stays are left out so that the whole journal can be compared exactly.
    Record(carrier->gameObject(), log, "carrier")->noteStay = false;
    for (int i = 1; i <= 40; ++i) {
        // Each target is absolute, 0.2 further along than the last, so 40 steps carry the body to
        // x = 8, through the zone at 3 and the wall at 6. The wall must leave no trace in the
        // journal.
        carrier->MovePosition({0.2f * static_cast<float>(i), 0});
        world.Step(0.02);
    }
    EXPECT_EQ(log, (Journal{"carrier.TriggerEnter2D(zone)", "carrier.TriggerExit2D(zone)"}));
}

// Disables another collider from inside a message.
class Disabler : public Behaviour {
public:
    Collider2D* target = nullptr;
    // A marker that is never dereferenced. It differs from null and from a real collider, so a
    // handler that did not run can be told from a query that found nothing.
    Collider2D* seenDuringMessage = reinterpret_cast<Collider2D*>(1);
    void OnTriggerEnter2D(Collider2D*) override {
        // The order matters: the query has to run after the disabling, within the same message, to
        // show that queries see the change at once.
        target->SetEnabled(false);
        seenDuringMessage = Physics2D::OverlapPoint(target->transform()->position());
    }
};

TEST(Contacts2D, ColliderDisabledByAHandlerExitsAfterTheMessagesBeforeIt) {
    Journal zoneLog, ballLog;
    World world;
    GameObject* zone = MakeBox2D("zone", {0, 0, 0}, {2, 2});
    zone->GetComponent<Collider2D>()->isTrigger = true;
    Record(zone, zoneLog, "zone");
    Rigidbody2D* ball = MakeBall("ball", {0.5f, 0, 0}, {0, 0});
    Record(ball->gameObject(), ballLog, "ball");
    auto* disabler = zone->AddComponent<Disabler>();
    disabler->target = ball->GetComponent<Collider2D>();
    world.Step(0.02);
    // The collider is disabled while the enter is still being delivered. Both journals must
    // nevertheless read enter and then exit, so the exit waits its turn instead of overtaking the
    // ball's own enter.
    EXPECT_EQ(zoneLog, (Journal{"zone.TriggerEnter2D(ball)", "zone.TriggerExit2D(ball)"}));
    EXPECT_EQ(ballLog, (Journal{"ball.TriggerEnter2D(zone)", "ball.TriggerExit2D(zone)"}));
    // The ball's centre at (0.5, 0) also lies inside the zone, which is therefore what the query
    // finds once the ball is passed over.
    EXPECT_EQ(disabler->seenDuringMessage, zone->GetComponent<Collider2D>())
        << "queries during messages pass over the collider just disabled";
    // The pair has already ended, so another step must not repeat the exit or start a new contact.
    world.Step(0.02);
    EXPECT_EQ(zoneLog.size(), 2u);
}

}  // namespace
}  // namespace engine::test
