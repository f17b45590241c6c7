#include "net/SocketServer.h"

void SocketServer::SendHostCD(int CardID, bool isOK) {
    SendMsg<net::HostMsg::CardCD>(UpdateCardCD{Name(), CardID, isOK});
}

void SocketServer::ChangeMap(PlayerMap map) {
    map.PlayerName = Name();
    SendMsg<net::HostMsg::ChangeMap>(map);
}

void SocketServer::SelectCard(::SelectCard card) {
    card.PlayerName = Name();
    SendMsg<net::HostMsg::SelectCard>(card);
}

void SocketServer::SendCommandBag(net::ConnId socket) {
    CommandBag bag = CurrentRules ? CurrentRules() : CommandBag{};
    bag.CdInf = false;
    SendMsg<net::HostMsg::Commands>(bag, net::Target::OneOrAll(socket));
}
