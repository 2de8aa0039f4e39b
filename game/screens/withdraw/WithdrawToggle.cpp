#include "game/screens/withdraw/WithdrawToggle.h"

REGISTER_COMPONENT(WithdrawToggle);
REGISTER_COMPONENT(WithDrawToggle);

void WithdrawToggle::Init(int newId, const std::string& amount, Action<int> selected) {
    id = newId;
    onSelected = std::move(selected);
    txt_amount->text = amount;
    toggle->onValueChanged.AddListener({this, &WithdrawToggle::OnValueChanged});
}

void WithdrawToggle::OnValueChanged(bool isOn) {
    if (isOn && onSelected)
        onSelected(id);
}
