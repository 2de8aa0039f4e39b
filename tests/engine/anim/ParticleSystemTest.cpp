/*
 * Builds particle systems from inline node markup, steps whole frames and then reads back the
 * living particles and the mesh made from them. The tests cover seeded bursts, the end of a run,
 * looping emission and heap use. Expected values come from simple timing: sixty frames make one
 * second, so the lifetimes and durations in the markup say what must be alive at a given frame.
 */
#include "engine/anim/ParticleSystem.h"

#include "tests/support/AllocationWatch.h"
#include "tests/support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // The rate is 0, so the burst of 12 is the sole source of particles. Their lifetime of 0.5 is
    // half the duration, which leaves a stretch in which the system plays with nothing alive.
    Ref<ParticleSystem> MakeStars(int seed) {
        const Ref<SceneObject> stars = Build(Format(R"(<Node name="stars">
            <ParticleSystem randomSeed="{0}" rateOverTime="0" looping="false" duration="1" startLifetime="0.5"
                            startSpeed="1 3" startSize="0.2" shape="Circle" stopAction="Destroy">
              <List field="bursts"><Item time="0" count="12"/></List>
            </ParticleSystem>
        </Node>)",
                                                    seed));
        return stars->GetComponent<ParticleSystem>();
    }

    // Keeps the order of the particles, so comparing two results checks order as well as place.
    static std::vector<Vec3> Positions(const ParticleSystem& system) {
        std::vector<Vec3> positions;
        for (const ParticleSystem::Particle& particle : system.Particles())
            positions.push_back(particle.position);
        return positions;
    }
};

TEST_F(ParticleSystemTest, BurstIsTheSameForTheSameSeed) {
    const Ref<ParticleSystem> first = MakeStars(7);
    const Ref<ParticleSystem> second = MakeStars(7);
    const Ref<ParticleSystem> other = MakeStars(8);
    // Six frames are 0.1 seconds, well inside the lifetime of 0.5, so the whole burst is still
    // there.
    RunFrames(6);
    ASSERT_EQ(first->ParticleCount(), 12);
    EXPECT_EQ(Positions(*first), Positions(*second));
    EXPECT_NE(Positions(*first), Positions(*other));
    // One quad of four vertices for each particle: 12 * 4 = 48.
    EXPECT_EQ(first->CurrentMesh().vertices.size(), 48u);

    // The effects drew from their own generators, not from the game's.
    EXPECT_EQ(Random::Get().Next(), RandomGenerator(1).Next());
}

TEST_F(ParticleSystemTest, RunEndsWithItsStopAction) {
    const Ref<ParticleSystem> stars = MakeStars(3);
    RunFrames(1);
    EXPECT_TRUE(stars->IsPlaying());
    // Now 41 frames, about 0.68 seconds: the particles have died, but the duration of 1 has not
    // passed.
    RunFrames(40);
    EXPECT_EQ(stars->ParticleCount(), 0);
    EXPECT_TRUE(stars->IsPlaying());
    EXPECT_TRUE(stars->CurrentMesh().IsEmpty());
    // At 66 frames the duration is over and the Destroy action has run, so the reference tests
    // false.
    RunFrames(25);
    EXPECT_FALSE(stars);
}

TEST_F(ParticleSystemTest, LoopingRateKeepsASteadyCount) {
    const Ref<ParticleSystem> smoke = Build(R"(<Node name="smoke">
        <ParticleSystem rateOverTime="20" startLifetime="1" duration="0.5" gravityModifier="1"
                        startColor="#fff #f00" shape="Box"/>
    </Node>)")
                                          ->GetComponent<ParticleSystem>();
    // Two seconds, longer than the lifetime: 20 a second living for 1 second settle at 20, give or
    // take one at a frame's edge.
    RunFrames(120);
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    // Gravity has turned the older ones round.
    EXPECT_TRUE(std::ranges::any_of(smoke->Particles(), [](const auto& particle) { return particle.velocity.y < 0; }));

    // Stopping ends the emission but leaves the living particles, and the last of them needs up to
    // a second more.
    smoke->Stop();
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_TRUE(smoke->IsAlive());
    RunFrames(61);
    EXPECT_FALSE(smoke->IsAlive());
}

} // namespace

namespace {

TEST_F(ParticleSystemTest, SteadySystemAllocatesNothing) {
    if (!AllocationWatch::IsAvailable())
        GTEST_SKIP() << "only a sanitizer build can watch the heap";
    const Ref<ParticleSystem> smoke = Build(R"(<Node name="smoke">
        <ParticleSystem rateOverTime="30" startLifetime="0.5 1" simulationSpace="World" sheetColumns="2" sheetRows="2">
          <List field="sizeOverLifetime"><Item time="0" value="1"/><Item time="1" value="0"/></List>
          <List field="colorOverLifetime"><Item time="0" color="#fff"/><Item time="1" color="#ffffff00"/></List>
        </ParticleSystem>
    </Node>)")
                                          ->GetComponent<ParticleSystem>();
    // Steps the system by itself, not through a frame of the engine, so that other work cannot add
    // to the count.
    const auto step = [&] {
        smoke->Simulate(1.0f / 60);
        smoke->SetDirty();
        return smoke->CurrentMesh().vertices.size();
    };
    // Five seconds, several times the longest lifetime, let the buffers reach their lasting size
    // before the watch starts.
    for (int frame = 0; frame < 300; ++frame)
        step();

    const AllocationWatch watch;
    size_t vertices = 0;
    for (int frame = 0; frame < 60; ++frame)
        vertices = step();
    EXPECT_EQ(watch.Count(), 0);
    // Without this an empty system would pass too.
    EXPECT_GT(vertices, 0u);
}

} // namespace
