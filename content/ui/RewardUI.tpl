{
 "name": "RewardUI",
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
   "name": "BgContainer",
   "children": [
    {
     "name": "NormalBgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 420
      }
     ]
    },
    {
     "name": "NpcAutoFightContainer",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 420
      }
     ],
     "children": [
      {
       "name": "StarContainer",
       "position": [
        0,
        170,
        0
       ],
       "children": [
        {
         "name": "Star1BgSprite",
         "position": [
          -70,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "UI1Atlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "Star2BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "UI1Atlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "Star3BgSprite",
         "position": [
          70,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "atlas": "UI1Atlas",
           "spriteName": "Star"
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
   "name": "RwdItemContainer",
   "position": [
    0,
    35,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "RwdScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        700,
        200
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
         "maxPerLine": 0,
         "cellWidth": 130,
         "cellHeight": 150
        }
       ],
       "children": []
      },
      {
       "name": "RwdItemButton",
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
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -70,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "width": 700,
         "height": 200
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RuneContainer",
   "position": [
    0,
    23,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "RuneButton",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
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
       "name": "RuneSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RuneListContainer",
   "active": false,
   "children": [
    {
     "name": "RwdScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        700,
        300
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
         "maxPerLine": 0,
         "cellWidth": 130,
         "cellHeight": 150
        }
       ],
       "children": [
        {
         "name": "RuneButton1",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton2",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton3",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton4",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton5",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton6",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton7",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton8",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton9",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton10",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton11",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton12",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton13",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton14",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton15",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton16",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton17",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
            }
           ]
          }
         ]
        },
        {
         "name": "RuneButton18",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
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
           "name": "RuneSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80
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
 ]
}
