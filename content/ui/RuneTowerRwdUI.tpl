{
 "name": "RuneTowerRwdUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 46
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": false,
   "isRepelSeceneUI": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "BgSprite",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 700,
       "height": 640,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      330,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": "X"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    150,
    0
   ],
   "children": [
    {
     "name": "TowerSprite",
     "position": [
      -150,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 135,
       "height": 189,
       "depth": 3,
       "atlas": "RuneAtlas",
       "spriteName": "RuneTower_Hp_Building"
      }
     ]
    },
    {
     "name": "TowerNameSprite",
     "position": [
      100,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 60,
       "depth": 3,
       "atlas": "RuneAtlas",
       "spriteName": "RuneTower_Hp_Font"
      }
     ]
    }
   ]
  },
  {
   "name": "DownContainer",
   "position": [
    0,
    -120,
    0
   ],
   "children": [
    {
     "name": "RuneTypeRwdWidget",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "RuneSprite",
       "position": [
        -200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 3,
         "atlas": "RuneAtlas"
        }
       ]
      },
      {
       "name": "RuneTypeLabel",
       "position": [
        -50,
        15,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "SuitNumberLabel",
       "position": [
        -50,
        -15,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "SuitAddLabel",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "ItemRwdContainer",
     "position": [
      0,
      -80,
      0
     ],
     "children": [
      {
       "name": "RwdItem1Widget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "name": "BgSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "position": [
        -180,
        0,
        0
       ]
      },
      {
       "name": "RwdItem2Widget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "name": "BgSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "position": [
        -60,
        0,
        0
       ]
      },
      {
       "name": "RwdItem3Widget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "name": "BgSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "position": [
        60,
        0,
        0
       ]
      },
      {
       "name": "RwdItem4Widget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "name": "BgSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "position": [
        180,
        0,
        0
       ]
      }
     ]
    }
   ]
  }
 ]
}
