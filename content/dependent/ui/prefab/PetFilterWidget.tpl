{
 "name": "PetFilterWidget",
 "components": [
  {
   "type": "UIWidget",
   "width": 600,
   "height": 60
  }
 ],
 "children": [
  {
   "name": "SortButton",
   "position": [
    280,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 60,
     "height": 50,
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
   ]
  },
  {
   "name": "SortTitleLabel",
   "position": [
    60,
    0,
    0
   ],
   "children": [
    {
     "name": "SortButton",
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 50,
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
       "name": "SortLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "Container",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 360,
       "depth": 4
      }
     ],
     "children": [
      {
       "name": "TitleButton1",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
       ]
      },
      {
       "name": "SortButton1",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
           "width": 140,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "ButtonSprite1",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        },
        {
         "name": "ButtonSprite2",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowUp"
          }
         ]
        }
       ]
      },
      {
       "name": "SortButton2",
       "position": [
        0,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
           "width": 140,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "ButtonSprite1",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        },
        {
         "name": "ButtonSprite2",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowUp"
          }
         ]
        }
       ]
      },
      {
       "name": "SortButton3",
       "position": [
        0,
        -180,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
           "width": 140,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "ButtonSprite1",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        },
        {
         "name": "ButtonSprite2",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowUp"
          }
         ]
        }
       ]
      },
      {
       "name": "SortButton4",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
           "width": 140,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "ButtonSprite1",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        },
        {
         "name": "ButtonSprite2",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowUp"
          }
         ]
        }
       ]
      },
      {
       "name": "SortButton5",
       "position": [
        0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
           "width": 140,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "ButtonSprite1",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowDown"
          }
         ]
        },
        {
         "name": "ButtonSprite2",
         "active": false,
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 5,
           "atlas": "UI1Atlas",
           "spriteName": "ArrowUp"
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
   "name": "ClassifyLabel",
   "position": [
    -160,
    0,
    0
   ],
   "children": [
    {
     "name": "SortButton",
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 50,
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
       "name": "SortLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
