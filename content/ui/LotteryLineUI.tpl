{
 "name": "LotteryLineUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 61
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "CloseButton",
   "components": [
    {
     "type": "UISprite",
     "width": 60,
     "height": 60,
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
   "position": [
    860,
    480,
    0
   ]
  },
  {
   "name": "RightContainer",
   "children": [
    {
     "name": "RwdContainer",
     "children": [
      {
       "name": "RwdItemWidget1",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        240,
        0
       ]
      },
      {
       "name": "RwdItemWidget2",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        196,
        0
       ]
      },
      {
       "name": "RwdItemWidget3",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        152,
        0
       ]
      },
      {
       "name": "RwdItemWidget4",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        108,
        0
       ]
      },
      {
       "name": "RwdItemWidget5",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        64,
        0
       ]
      },
      {
       "name": "RwdItemWidget6",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        20,
        0
       ]
      },
      {
       "name": "RwdItemWidget7",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -24,
        0
       ]
      },
      {
       "name": "RwdItemWidget8",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -68,
        0
       ]
      },
      {
       "name": "RwdItemWidget9",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -112,
        0
       ]
      },
      {
       "name": "RwdItemWidget10",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -156,
        0
       ]
      },
      {
       "name": "RwdItemWidget11",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -200,
        0
       ]
      },
      {
       "name": "RwdItemWidget12",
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
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "active": false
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
        },
        {
         "name": "MarkSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "CommonAtlas",
           "spriteName": "Mark"
          }
         ],
         "active": false
        }
       ],
       "position": [
        380,
        -244,
        0
       ]
      }
     ]
    },
    {
     "name": "NumberContainer",
     "children": [
      {
       "name": "NumberWidget1",
       "position": [
        -240,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget2",
       "position": [
        -130,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget3",
       "position": [
        -20,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget4",
       "position": [
        90,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget5",
       "position": [
        200,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget6",
       "position": [
        -240,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget7",
       "position": [
        -130,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget8",
       "position": [
        -20,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget9",
       "position": [
        90,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget10",
       "position": [
        200,
        110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget11",
       "position": [
        -240,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget12",
       "position": [
        -130,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget13",
       "position": [
        -20,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget14",
       "position": [
        90,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget15",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget16",
       "position": [
        -240,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget17",
       "position": [
        -130,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget18",
       "position": [
        -20,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget19",
       "position": [
        90,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget20",
       "position": [
        200,
        -110,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget21",
       "position": [
        -240,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget22",
       "position": [
        -130,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget23",
       "position": [
        -20,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget24",
       "position": [
        90,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      },
      {
       "name": "NumberWidget25",
       "position": [
        200,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "atlas": "CommonAtlas",
         "spriteName": "NumberBg"
        }
       ],
       "children": [
        {
         "name": "HaveSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "NumberHave"
          }
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 32
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ResetButton",
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 70,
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
   "position": [
    -700,
    -300,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 140,
       "height": 40,
       "fontSize": 24,
       "text": "Reset"
      }
     ]
    },
    {
     "name": "CostDiamonWidget",
     "position": [
      0,
      -45,
      0
     ],
     "children": [
      {
       "name": "Icon",
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "UI1Atlas",
         "spriteName": "Diamond"
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        40,
        0,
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
     ]
    }
   ]
  },
  {
   "name": "MovingButton",
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 70,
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
   "position": [
    -700,
    -420,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 140,
       "height": 40,
       "fontSize": 24,
       "text": "Move"
      }
     ]
    },
    {
     "name": "CostDiamonWidget",
     "position": [
      0,
      -45,
      0
     ],
     "children": [
      {
       "name": "Icon",
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "UI1Atlas",
         "spriteName": "Diamond"
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        40,
        0,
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
     ]
    }
   ]
  }
 ]
}
