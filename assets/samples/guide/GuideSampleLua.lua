-- The guide sample's Lua step: it opens the treasure screen, into which the next step points, and ends itself.
function onStartGuide()
    print("lua guide " .. data.id .. " starts")
    GameUIManager.OpenCSUI("UIGuideScreen")
    GuideManager.ComplateGuide(data.id)
end

function onComplateGuide()
    print("lua guide " .. data.id .. " completes")
end
