{
 "name": "FriendCultivationUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 32
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    },
    {
     "name": "CloseButton",
     "position": [
      0,
      0,
      0
     ],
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
     "children": []
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 100,
     "height": 100
    }
   ],
   "children": [
    {
     "name": "PlayerInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "InviteButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "邀请好友",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "HeadSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "RoleNameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "RoleLvLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "IntimacyContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "FriendValue1Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "FriendValue2Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "FriendValue3Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "PetInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "AddPetButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      },
      {
       "name": "PetButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "StateInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "ReadyButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "准备",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "GetBackButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "收回",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "ReadyNowWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "已准备",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MiddleContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 100,
     "height": 100
    }
   ],
   "children": [
    {
     "name": "PetDexInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "PetDexSprite1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "PetDexSprite2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "PetDexExpLabel1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        },
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          0,
          80,
          0
         ],
         "duration": 1,
         "enabled": false
        }
       ],
       "children": []
      },
      {
       "name": "PetDexExpLabel2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        },
        {
         "type": "TweenPosition",
         "from": [
          0,
          0,
          0
         ],
         "to": [
          0,
          80,
          0
         ],
         "duration": 1,
         "enabled": false
        }
       ],
       "children": []
      },
      {
       "name": "PetDexButton1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      },
      {
       "name": "PetDexButton2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "EggInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "EggSprite1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "EggSprite2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "GetEggContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "可领取",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "EggButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      }
     ]
    },
    {
     "name": "ChatInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "ChatButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      },
      {
       "name": "ScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 1
        },
        {
         "type": "UIScrollView"
        }
       ],
       "children": [
        {
         "name": "Table",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UITable"
          }
         ],
         "children": []
        },
        {
         "name": "ContentWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100
          }
         ],
         "children": [
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "ChatLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "SystemInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "ScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 1
        },
        {
         "type": "UIScrollView"
        }
       ],
       "children": [
        {
         "name": "Table",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UITable"
          }
         ],
         "children": []
        },
        {
         "name": "ContentWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100
          }
         ],
         "children": [
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
          },
          {
           "name": "ChatLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 40
            }
           ],
           "children": []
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
   "name": "RightContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 100,
     "height": 100
    }
   ],
   "children": [
    {
     "name": "PlayerInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "InviteButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "邀请好友",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "HeadSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
        }
       ],
       "children": []
      },
      {
       "name": "RoleNameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "RoleLvLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 40
        }
       ],
       "children": []
      },
      {
       "name": "IntimacyContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "FriendValue1Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "FriendValue2Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        },
        {
         "name": "FriendValue3Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "PetInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "AddPetButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 80
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": []
      },
      {
       "name": "PetButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "children": []
        }
       ]
      }
     ]
    },
    {
     "name": "FriendValueContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "ScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 1
        },
        {
         "type": "UIScrollView"
        }
       ],
       "children": [
        {
         "name": "Table",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UITable"
          }
         ],
         "children": [
          {
           "name": "ContentWidget1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "NoticeLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "ContentWidget2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "NoticeLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "ContentWidget3",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "NoticeLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
            }
           ]
          },
          {
           "name": "ContentWidget4",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            }
           ],
           "children": [
            {
             "name": "NoticeLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 40
              }
             ],
             "children": []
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
     "name": "StateInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 100
      }
     ],
     "children": [
      {
       "name": "ReadyButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "准备",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "GetBackButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "收回",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      },
      {
       "name": "ReadyNowWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "已准备",
           "width": 200,
           "height": 40
          }
         ],
         "children": []
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
