/*
 * Each frame moves the line's two ends to the objects' positions plus their offsets; the joint's
 * own anchor points are not read.
 */
#include "toolkit/tool/AnchoredJoint2dLineRenderer.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace game {

void AnchoredJoint2dLineRenderer::Update() {
    const engine::Rigidbody2D* connected = joint->connectedBody();
    if (!connected) return;
    lineRenderer->SetPosition(0, connected->transform()->position() + offsetConnectedBody);
    lineRenderer->SetPosition(1, joint->transform()->position() + offsetMainBody);
}

}  // namespace game
