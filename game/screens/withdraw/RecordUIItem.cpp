#include "game/screens/withdraw/RecordUIItem.h"

#include "game/core/StringTools.h"

REGISTER_COMPONENT(RecordUIItem);

void RecordUIItem::Init(const std::string& name, const std::string& recordDate, int recordType,
                        const std::string& recordAmount) {
    txt_recordName->text = name;
    txt_recordDate->text = recordDate;
    txt_recordAmount->text = StringTools::Size(recordAmount, 50) + "元";
    img_recordItemBg->sprite = recordType == 1 ? recordBg_orange : recordBg_blue;
    const std::shared_ptr<Sprite> icons[] = {recordType_success, recordType_failed, recordType_waiting};
    if (recordType >= 0 && recordType < 3)
        img_recordType->sprite = icons[recordType];
}
