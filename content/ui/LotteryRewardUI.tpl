{
 "name": "LotteryRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 62
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "isRepelSeceneUI": false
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
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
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
      420,
      220,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 30,
         "height": 30,
         "fontSize": 20,
         "text": "X"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RewardItemContainer",
   "children": [
    {
     "name": "RewardOneItemContainer",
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
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "RewardTenItemContainer",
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
        }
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
        }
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
        }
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
        }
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
        }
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
        }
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
        }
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
        }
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
        }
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
        }
       ]
      }
     ],
     "active": false
    }
   ]
  },
  {
   "name": "LuckNumberContainer",
   "position": [
    0,
    -260,
    0
   ],
   "children": [
    {
     "name": "SingleDrawContainer",
     "children": [
      {
       "name": "NumberWidget",
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 40,
           "fontSize": 30
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "TenDrawContainer",
     "children": [
      {
       "name": "NumberContainer",
       "children": [
        {
         "name": "Number1Widget",
         "position": [
          -450,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number2Widget",
         "position": [
          -350,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number3Widget",
         "position": [
          -250,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number4Widget",
         "position": [
          -150,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number5Widget",
         "position": [
          -50,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number6Widget",
         "position": [
          50,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number7Widget",
         "position": [
          150,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number8Widget",
         "position": [
          250,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number9Widget",
         "position": [
          350,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Number10Widget",
         "position": [
          450,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 40,
             "fontSize": 30
            }
           ]
          }
         ]
        }
       ]
      }
     ],
     "active": false
    }
   ]
  }
 ]
}
