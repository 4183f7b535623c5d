#pragma once

#include "core/account/PlayerLoginInfo.h"

// The requests that both game servers take, each in its own schema's class, for WSController::send.

template <class Request>
Request ticketRequest(int idx, const std::string& token, std::int64_t roomId)
{
    Request request;
    request.set_idx(idx);
    request.set_token(token);
    request.set_roomid(roomId);
    return request;
}

/// Names the current room.
template <class Request>
Request roomRequest()
{
    Request request;
    request.set_roomid(PlayerLoginInfo::getInstance()->getRoomId());
    return request;
}

/// Names the current room and the own player.
template <class Request>
Request playerRequest()
{
    auto request = roomRequest<Request>();
    request.set_idx(PlayerLoginInfo::getInstance()->getIdx());
    return request;
}

template <class Request>
Request chatRequest(const std::string& text)
{
    auto request = playerRequest<Request>();
    request.set_msg(text);
    return request;
}
