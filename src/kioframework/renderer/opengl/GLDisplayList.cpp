/*
 * Names for a run of display lists are reserved at the first recording, after which lists are
 * recorded by index and replayed by range. The context is remembered along with them, because the
 * destructor has to delete them there.
 */
#include "kioframework/renderer/opengl/GLDisplayList.h"

#include "kioframework/renderer/opengl/OpenGL.h"
#include "platform/opengl/OpenGLContext.h"

namespace Kio {

RCPtr<LGLDisplayList> LGLDisplayList::Create(std::uint32_t count)
{
    static const RCPtr<LGLDisplayList> empty(new LGLDisplayList(0));
    return count == 0 ? empty : RCPtr<LGLDisplayList>(new LGLDisplayList(count));
}

LGLDisplayList::~LGLDisplayList()
{
    if (mContext)
        mContext->Run([this] { glDeleteLists(mBase, static_cast<GLsizei>(mCount)); });
}

Result LGLDisplayList::BeginRecord(std::uint32_t index)
{
    if (mBase == 0)
        mBase = glGenLists(static_cast<GLsizei>(mCount));
    // A failed glGenLists leaves mBase at 0, which is never a list, so the call ends here and the
    // next one tries again. A count of 0 ends here too.
    if (!glIsList(mBase))
        return E_FAIL;
    mContext = Platform::OpenGLContext::GetCurrent();
    if (index >= mCount)
        return E_INVALIDARG;
    glNewList(mBase + index, GL_COMPILE);
    DrainGLErrors();
    return S_OK;
}

Result LGLDisplayList::EndRecord()
{
    if (!glIsList(mBase))
        return E_FAIL;
    glEndList();
    DrainGLErrors();
    return S_OK;
}

Result LGLDisplayList::Call(std::uint32_t first, std::uint32_t count) const
{
    if (mBase == 0)
        return E_FAIL;
    // The sum is taken in 64 bits because it could wrap in 32: 4294967295 + 2 would become 1 and
    // pass.
    if (std::uint64_t{first} + count > mCount)
        return E_INVALIDARG;
    for (GLuint list = mBase + first; list < mBase + first + count; ++list) {
        if (!glIsList(list))
            return E_FAIL;
        glCallList(list);
        DrainGLErrors();
    }
    return S_OK;
}

} // namespace Kio
