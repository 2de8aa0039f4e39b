#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"

/// A row of the gold withdrawal records: the product's name, the amount and whether it was paid.
class RecordItem : public Component {
public:
    Ref<Text> Txt_Moneny;
    Ref<Text> Txt_Sur;
    Ref<Text> Txt_Name;

    COMPONENT_FIELDS(Component, Txt_Moneny, Txt_Sur, Txt_Name)

    /// `status` "fail_payment" shows a failed withdrawal, any other a paid one.
    void Init(const std::string& nMoneny, const std::string& status);

protected:
    void Awake() override;
};
