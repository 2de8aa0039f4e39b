#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

/// One row of the withdrawal records: name, date, amount, and the background and icon of its state.
class RecordUIItem : public Component {
public:
    Ref<Text> txt_recordName;
    Ref<Text> txt_recordDate;
    Ref<Text> txt_recordAmount;
    Ref<Image> img_recordType;
    Ref<Image> img_recordItemBg;
    std::shared_ptr<Sprite> recordBg_blue;
    std::shared_ptr<Sprite> recordBg_orange;
    std::shared_ptr<Sprite> recordType_success;
    std::shared_ptr<Sprite> recordType_failed;
    std::shared_ptr<Sprite> recordType_waiting;

    COMPONENT_FIELDS(Component, txt_recordName, txt_recordDate, txt_recordAmount, img_recordType, img_recordItemBg,
                     recordBg_blue, recordBg_orange, recordType_success, recordType_failed, recordType_waiting)

    /// `recordType` is 0 for a success, 1 for a failure and 2 for one still waiting; another leaves the icon.
    void Init(const std::string& name, const std::string& recordDate, int recordType, const std::string& recordAmount);
};
