#include "framework/core/NetProtocolTracker.h"

#include <algorithm>

NetProtocol& NetProtocolTracker::Regsiter(const std::string& name, EProtocolType type) {
    const auto [entry, isNew] = protocolDic.try_emplace(name);
    if (isNew) {
        entry->second.protocolName = name;
        entry->second.type = type;
    }
    return entry->second;
}

void NetProtocolTracker::UnRegsiter(const std::string& name) {
    protocolDic.erase(name);
}

void NetProtocolTracker::ProtocolRequest(const std::string& name) {
    NetProtocol& protocol = Regsiter(name, EProtocolType::Post);
    protocol.state = EProtocolState::Requesting;
    ++protocol.callCount;
}

void NetProtocolTracker::ProtocolResponse(const std::string& name, bool isOk) {
    Regsiter(name, EProtocolType::Post).state = isOk ? EProtocolState::ResponseOk : EProtocolState::ResponseFail;
}

const NetProtocol* NetProtocolTracker::GetProtocol(const std::string& name) const {
    const auto entry = protocolDic.find(name);
    return entry == protocolDic.end() ? nullptr : &entry->second;
}

bool NetProtocolTracker::isProtocolRequesting(const std::string& name) const {
    const NetProtocol* protocol = GetProtocol(name);
    return protocol && protocol->state == EProtocolState::Requesting;
}

bool NetProtocolTracker::IsThroughedProtocol(const std::vector<std::string>& names) const {
    return std::ranges::none_of(names, [this](const std::string& name) { return isProtocolRequesting(name); });
}
