#pragma once
// The object templates of the combat module, named as the pool's list names them: one
// projectile per kind ("MinigunBullet01" ... "RocketBullet03"), each carrying a Bullet with
// its kind's configuration from assets/Bullets and its look (a glowing tracer, a steel shell,
// a finned rocket with a smoke trail), and the two explosion effects ("BulletExplosionVfx":
// sparks, a flash and dust; "RocketExplosionVfx": a fireball, its core, smoke and sparks).
//
// A kind whose configuration does not load gets no template: its pool is then not built,
// which the pooler reports, rather than a projectile that could not fly.

namespace Veltra {
class TemplateLibrary;
}

namespace Ferrox::Weapons {

class CombatTemplates {
public:
    CombatTemplates() = delete;

    static void Register(Veltra::TemplateLibrary& templates);
};

}  // namespace Ferrox::Weapons
