-- One cell of the Lua sample list: it shows its number and counts its own taps.
function onOpen()
    taps = 0
    local number = param.index + 1
    txt_Number:SetText(tostring(number))
    txt_Label:SetText("第" .. number .. "格")
    btn_Cell:AddClick(function()
        taps = taps + 1
        txt_Label:SetText("第" .. number .. "格 点了" .. taps .. "次")
        print("lua cell " .. number .. " tapped " .. taps)
    end)
end

function onClose()
    print("lua cell " .. (param.index + 1) .. " closed")
end
