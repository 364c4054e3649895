{
 "name": "PetBallCollider",
 "components": [],
 "children": []
}
