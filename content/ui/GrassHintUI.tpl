{
 "name": "GrassHintUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 7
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
    -700,
    -300,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 420,
       "height": 110,
       "spriteName": "GrassHint_Bg"
      }
     ]
    },
    {
     "name": "NewScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        400,
        100
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 90,
         "cellHeight": 90
        }
       ]
      },
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UISprite",
         "width": 84,
         "height": 84,
         "spriteName": "GrassHint_PetBg"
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
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 76,
           "height": 76
          }
         ]
        },
        {
         "name": "ProbabilityLabel",
         "position": [
          0,
          -32,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "PossessSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24,
           "spriteName": "GrassHint_Caught"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RodContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [],
     "children": [
      {
       "name": "BlueButton",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "spriteName": "GrassHint_RodMenu"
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
         "name": "Sprite1",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "GrassHint_Fold"
          }
         ]
        },
        {
         "name": "Sprite2",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "GrassHint_Unfold"
          }
         ]
        }
       ]
      },
      {
       "name": "RodButton",
       "position": [
        250,
        80,
        0
       ],
       "active": true,
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "GrassHint_RodSlot"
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
         "name": "PlainSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Plain"
          }
         ]
        },
        {
         "name": "FineSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Fine"
          }
         ]
        },
        {
         "name": "MasterSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Master"
          }
         ]
        }
       ]
      },
      {
       "name": "RodButton1",
       "position": [
        250,
        170,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "GrassHint_RodSlot"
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
         "name": "PlainSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Plain"
          }
         ]
        },
        {
         "name": "FineSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Fine"
          }
         ]
        },
        {
         "name": "MasterSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Master"
          }
         ]
        }
       ]
      },
      {
       "name": "RodButton2",
       "position": [
        250,
        260,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "spriteName": "GrassHint_RodSlot"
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
         "name": "PlainSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Plain"
          }
         ]
        },
        {
         "name": "FineSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Fine"
          }
         ]
        },
        {
         "name": "MasterSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "spriteName": "Rod_Master"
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
