/*
 * Loads the UI on demand: a press makes the copies one after the other within the same call and
 * only then asks for the asynchronous one, to which no callback is attached. A copy that could not
 * be made is skipped, and the loop goes on.
 */
#include "game/debug/ProfilerTest.h"

#include "engine/base/Random.h"
#include "engine/scene/Display.h"
#include "framework/core/VintaroHelper.h"
#include "game/screens/samples/UITest.h"

REGISTER_COMPONENT(ProfilerTest);

void ProfilerTest::Start() {
    if (btn)
        btn->onClick.AddListener(Weak([this] { RunTest(); }));
}

void ProfilerTest::RunTest() {
    VintaroHelper& assets = VintaroHelper::Instance();
    for (int i = 0; i < count; ++i)
        if (const Ref<SceneObject> copy = assets.InstantiateAndLoad("UITest2", &Object()))
            Scatter(*copy);
    assets.InstantiateAndLoadAsync("UITest", {});
}

void ProfilerTest::Scatter(SceneObject& copy) {
    Random& random = Random::Get();
    // With no sprites set, or no `UITest` on the copy, the picture stays as it is and the copy is
    // still placed.
    if (!spr.empty())
        if (const Ref<UITest> tile = copy.GetComponent<UITest>())
            tile->SetSprite(spr[static_cast<size_t>(random.Range(0, static_cast<int>(spr.size())))]);
    const Display& display = Display::Get();
    copy.transform.SetAnchoredPosition(Vec2(random.Range(0, display.Width()), random.Range(0, display.Height())));
}
