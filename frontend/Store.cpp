/*
 * Opens the store on a press, or buzzes when no StoreScence exists.
 */
#include "frontend/Store.h"

#include "frontend/StoreScence.h"

void Store::Press() {
    StoreScence* store = StoreScence::Instance();
    if (!store) {
        Buzz();
        return;
    }
    store->OpenAndInitStore();
    PlayTap();
}
