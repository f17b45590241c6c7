#include <gtest/gtest.h>

#include "board/GobalLight.h"
#include "core/AudioManager.h"
#include "core/EFAudio.h"
#include "core/GameManager.h"
#include "game/GameRoot.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "engine/io/File.h"
#include "hud/SetPanel.h"
#include "net/ChatInput.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

TEST(GameScene, CoreManagersAreMadeOnceAndTheirTemplatesRegistered) {
    test::Harness h;
    CreateCoreManagers(h.world());
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    size_t objects = h.world().ObjectCount();
    CreateCoreManagers(h.world());  // a second call finds them all
    EXPECT_EQ(h.world().ObjectCount(), objects);
    EXPECT_EQ(GameManager::Instance(), gm);
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    EXPECT_NE(SetPanel::Instance(), nullptr);
    EXPECT_NE(ChatInput::Instance(), nullptr);
    EXPECT_NE(SocketServer::Instance(), nullptr);
    ASSERT_NE(GobalLight::Instance(), nullptr);
    ASSERT_TRUE(GobalLight::Instance()->gobalLight);
    EXPECT_EQ(GobalLight::Instance()->gobalLight->kind(), eng::Light2D::Kind::Global);
    ASSERT_NE(NormalSprite::Instance(), nullptr);
    EXPECT_EQ(NormalSprite::Instance()->SeaweedSprites.size(), 3u);
    EXPECT_TRUE(eng::File::Exists(std::string(LAWN_SOURCE_ASSETS) + "/" + NormalSprite::Instance()->Trophy.path));

    for (const TemplateRef* t : {&gm->GameConf.EFObj, &gm->AudioConf.EFAudio, &NormalSprite::Instance()->SpriteDisplay})
        EXPECT_TRUE(t->HasBuilder()) << t->name();
    eng::GameObject* sound = PoolManager::Instance().GetObj(gm->AudioConf.EFAudio);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->GetComponent<EFAudio>(), nullptr);
    EXPECT_NE(sound->GetComponent<eng::AudioSource>(), nullptr);

    h.StepFrames(1);  // no profile and no dialog in this World: logged, nothing loaded
    EXPECT_FALSE(gm->LocalPlayerSave);
    EXPECT_TRUE(h.world().log().Contains("no profile"));
}
