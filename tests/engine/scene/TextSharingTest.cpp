/*
 * Checks that labels with equal words in an equal style are drawn from a single texture. It
 * records the stage into a draw list and compares the textures of the batches by address, so
 * identity is tested and not how the pixels look. Changing the words of a label has to lead it to
 * the texture that already exists.
 */
#include "render/DrawList.h"
#include "scene/Label.h"
#include "scene/Stage.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class TextSharingTest : public StageTest {
protected:
    /// The textures of the words on the screen, in the order in which they are drawn.
    static std::vector<const Texture*> wordTextures()
    {
        DrawList list;
        stage().record(list);
        std::vector<const Texture*> textures;
        for (const DrawList::Batch& batch : list.batches())
            textures.push_back(batch.material.texture.get());
        return textures;
    }
};

TEST_F(TextSharingTest, LabelsThatShowTheSameWordsInTheSameStyleShareOneTexture)
{
    Scene& scene = run(make<Scene>());
    const auto addLabel = [&](const std::string& text, Color color, float y) -> Label& {
        Label& label = scene.add<Label>(text, 30, color);
        label.setPosition({200, y});
        return label;
    };
    addLabel("Invite", colors::white, 100);
    addLabel("Invite", colors::white, 200);
    addLabel("Invite", Color{255, 200, 0}, 300);
    Label& changing = addLabel("Watch", colors::white, 400);

    // The first two are drawn in one batch.
    auto textures = wordTextures();
    ASSERT_EQ(textures.size(), 3U);
    EXPECT_NE(textures[0], textures[1]) << "the same words in another colour";
    EXPECT_NE(textures[0], textures[2]) << "other words";

    changing.setText("Invite");
    textures = wordTextures();
    // The changed label stays a batch of its own although it now has the first texture, since the
    // yellow label is drawn between them.
    ASSERT_EQ(textures.size(), 3U);
    EXPECT_EQ(textures[2], textures[0]) << "a label whose words change to those of another";
}

} // namespace
