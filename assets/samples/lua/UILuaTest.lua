-- The Lua sample screen: a list whose cells each run "UILuaCell", and a button that closes the screen.
function onOpen()
    txt_Hint:SetText("每一格都由自己的脚本驱动，点一点试试")
    cells:SetCellScript("UILuaCell")
    cells:SetCellCount(6)
    cells:Rebuild(true)
    btn_Close:AddClick(function() self:CloseSelf() end)
end

function onShow()
    print("UILuaTest shown")
end

function onClose()
    print("UILuaTest closed")
end
