{
 "name": "PetAttrStateContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 200,
   "height": 240
  }
 ],
 "children": [
  {
   "name": "ScrollView",
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      200,
      240
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Vertical"
    }
   ],
   "children": [
    {
     "name": "Grid",
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellWidth": 200,
       "cellHeight": 32
      }
     ],
     "children": [
      {
       "name": "AttackState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "AttackState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DefenseState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "DefenseState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "SpeficAttackState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "SpeficAttackState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "SpeficDefenseState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "SpeficDefenseState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "SpeedState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "SpeedState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "HitRateState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "HitRateState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DodgeRateState",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAtlas",
         "spriteName": "DodgeRateState",
         "width": 120,
         "height": 28
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
