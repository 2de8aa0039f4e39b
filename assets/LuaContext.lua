-- Sets up what every script sees: helpers shared by the script-driven screens, sub-screens and guides.

-- Calls `fn` with the arguments only when it is a function, so that optional callbacks need no test.
function SafeInvoke(fn, ...)
    if type(fn) == "function" then
        return fn(...)
    end
end

-- A shallow copy of a table.
function CopyTable(source)
    local copy = {}
    for key, value in pairs(source) do
        copy[key] = value
    end
    return copy
end
