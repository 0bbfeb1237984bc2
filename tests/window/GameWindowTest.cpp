// The OpenGL framebuffer of the window as GameWindow opens it.
#include <gtest/gtest.h>

#include "window/DrawTarget.h"

TEST(GameWindow, OpensWithTheSixteenBitDepthBufferTheSceneNeeds) {
    SKIP_WITHOUT_DISPLAY();
    DrawTarget target;
    ASSERT_TRUE(target.Open()) << target.error;
    GLint depth = 0, stencil = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 16);
    EXPECT_EQ(stencil, 0);
}
