{
 "name": "NearbyPetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 12
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    -560,
    0,
    0
   ],
   "children": [
    {
     "name": "PetContainer",
     "components": [
      {
       "type": "TweenPosition",
       "from": [
        0,
        0,
        0
       ],
       "to": [
        -160,
        0,
        0
       ],
       "duration": 0.25,
       "enabled": false
      }
     ],
     "children": [
      {
       "name": "NearPetWidget1",
       "position": [
        0,
        120,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "FootContainer",
         "position": [
          0,
          -55,
          0
         ],
         "children": [
          {
           "name": "FootSprite1",
           "position": [
            -30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite3",
           "position": [
            30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "NearPetWidget2",
       "position": [
        0,
        10,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "FootContainer",
         "position": [
          0,
          -55,
          0
         ],
         "children": [
          {
           "name": "FootSprite1",
           "position": [
            -30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite3",
           "position": [
            30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "NearPetWidget3",
       "position": [
        0,
        -100,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "FootContainer",
         "position": [
          0,
          -55,
          0
         ],
         "children": [
          {
           "name": "FootSprite1",
           "position": [
            -30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          },
          {
           "name": "FootSprite3",
           "position": [
            30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "HideAndShowButton",
     "position": [
      80,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "ArrowSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
