#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Ref.h"

class SceneObject;

/// The kinds of control that a script-driven view hands to its script. Each member is named after the component
/// class that is fetched from the control's object; `Pelmo` hands the object itself.
NAMED_ENUM(CtrlType, Pelmo = 0, Image = 1, Button = 2, SymbolText = 3, ReuseLayout = 4, LuaSubCtrlBase = 5, Toggle = 6,
           UICommonItemCtrl = 7, InputField = 8, UICommonQuestion = 9, UICommonHeadCtrl = 10, LayoutGroup = 11,
           Sprite = 12, ToggleEx = 13, RawImage = 14, CommonPetCtrl = 15);

/// One control listed on a script-driven view: its object, and which of its components the script gets.
struct CtrlSet {
    CtrlType type = CtrlType::Pelmo;
    Ref<SceneObject> go;

    FIELDS(type, go)
};
