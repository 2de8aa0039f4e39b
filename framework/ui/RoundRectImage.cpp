/*
 * Feeds the rounding shader the radius and the rectangle's size: set-up writes both, and later
 * frames rewrite the size only when it differs from the last one written.
 */
#include "framework/ui/RoundRectImage.h"

REGISTER_COMPONENT(RoundRectImage);

void RoundRectImage::SetUp() {
    img = Object().GetComponent<Image>();
    if (!material)
        material = Material::ForShader(shader);
    if (img)
        img->material = material;
    WriteSize();
    material->SetFloat("_RoundRadius", angle);
}

void RoundRectImage::Apply() {
    SetUp();
    material->SetFloat("_RoundRadius", angle);
}

void RoundRectImage::WriteSize() {
    if (!img || !material)
        return;
    writtenSize = img->GetTransform().Size();
    material->SetFloat("_Width", writtenSize.x);
    material->SetFloat("_Height", writtenSize.y);
}

void RoundRectImage::LateUpdate() {
    if (img && img->GetTransform().Size() != writtenSize)
        WriteSize();
}

void RoundRectImage::OnDestroy() {
    // The image may have been given another material since, which is then left in place.
    if (img && img->material == material)
        img->material = nullptr;
    material = nullptr;
}
